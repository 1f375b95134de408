#pragma once

#include "server/frame/Settings.h"
#include "server/host/Service.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace server {

class Backend;
class CallPool;
class CallQueue;
class Context;

/// The backend and the other services on a thread of their own, fed by whatever carries the connections. Where the
/// database takes writes from several connections at once, calls run on a pool of threads instead.
/// Every method may be called from any other thread.
class Server {
public:
    /// Throws when the content is wrong.
    explicit Server(Settings settings);
    /// Finishes what has been delivered, then stops.
    ~Server();

    /// False when there is no such service.
    bool Open(const std::string& service, const PeerRef& peer);
    /// A peer with too many messages waiting is closed instead, so that it cannot starve the others.
    void Deliver(const PeerRef& peer, std::string message);
    void Close(const PeerRef& peer);

    /// Blocks until everything handed over so far has been handled and answered.
    void WaitIdle();
    /// Runs work in a transaction on the server's thread and waits for it. Throws what the work throws.
    void Transact(const std::function<void(Context&)>& work);
    /// Opens the database on the server's thread, so that the first call does not wait for it.
    void OpenAhead();

private:
    struct Client {
        Service* Target = nullptr;
        size_t WaitingMessages = 0;
        size_t WaitingBytes = 0;
    };

    struct Job {
        PeerRef Peer;
        std::function<void()> Run;
    };

    void Post(Job job);
    void Serve();
    void RunGuarded(const Job& job);

    std::unique_ptr<Backend> m_Backend;
    /// Takes the calls when the database can take them from several threads; otherwise they run on the server's.
    std::unique_ptr<CallPool> m_Pool;
    /// Where calls wait that run on the server's thread. Owned by the backend's service.
    CallQueue* m_Calls = nullptr;
    std::map<std::string, std::unique_ptr<Service>> m_Services;

    std::mutex m_Mutex;
    std::condition_variable m_HasWork;
    std::condition_variable m_IsIdle;
    std::map<PeerRef, Client> m_Clients;
    std::vector<Job> m_Jobs;
    bool m_IsBusy = false;
    bool m_IsStopping = false;
    std::thread m_Thread;
};

} // namespace server

#include "server/host/Server.h"

#include "server/frame/Backend.h"
#include "server/frame/Log.h"
#include "server/host/CallPool.h"
#include "server/host/CommitSyncer.h"
#include "server/store/Database.h"

#include <future>

namespace server {
namespace {

constexpr size_t kMaxWaitingMessages = 1024;
constexpr size_t kMaxWaitingBytes = 4 * 1024 * 1024;
constexpr std::chrono::milliseconds kUpdateInterval(200);

/// Not more than this many calls share a commit, nor do they go on for longer, so that one round's answers are not held
/// up for long, and a call that comes during a round waits little for the next.
constexpr size_t kMostCallsInRound = 256;
constexpr std::chrono::milliseconds kLongestRound(8);
/// Calls run on this many threads and database connections when the database takes writes from several at once. A call
/// waits for few round trips, so more of them only wait on each other for cores and for the database: with 16, another
/// player's call beside a crowd of heavy readers waited several times as long, for no more calls a second.
constexpr size_t kCallWorkers = 8;

/// Answers calls on the server's thread, a round of turns at a time; the calls of a round share a commit, whose flush
/// to the disk runs beside the next round. The server hands it calls straight into its queue, so that between rounds
/// it sees those that came during the last.
class CallService final : public Service {
public:
    CallService(Backend& backend, std::function<void()> released)
        : m_Backend(backend), m_Syncer(m_Queue, std::move(released)) {}

    CallQueue& Queue() { return m_Queue; }

    void OnMessage(const PeerRef&, std::string) override {}

    void Update() override {
        std::vector<CallQueue::Call> calls = m_Queue.TryTake(kMostCallsInRound);
        if (calls.empty()) {
            return;
        }
        std::vector<std::string> messages;
        std::vector<std::string> addresses;
        for (const CallQueue::Call& call : calls) {
            messages.push_back(call.Message);
            addresses.push_back(call.Caller->Address());
        }
        std::vector<std::string> answers =
            m_Backend.HandleBeforeSync(messages, addresses, std::chrono::steady_clock::now() + kLongestRound);
        m_Queue.Return(std::span(calls).subspan(answers.size()));
        calls.resize(answers.size());
        m_Syncer.Add(m_Backend.GetCommitSync(), std::move(calls), std::move(answers));
    }

    void OnClosed(const PeerRef& peer) override { m_Queue.Forget(peer); }

private:
    Backend& m_Backend;
    CallQueue m_Queue{kMaxWaitingMessages, kMaxWaitingBytes};
    CommitSyncer m_Syncer;
};

} // namespace

Server::Server(Settings settings) {
    settings.Wake = [this] {
        const std::scoped_lock lock(m_Mutex);
        Post({nullptr, [] {}});
    };
    m_Backend = std::make_unique<Backend>(std::move(settings));
    if (IsSharedAddress(m_Backend->GetWorld().Setup.Database)) {
        m_Pool = std::make_unique<CallPool>(m_Backend->GetWorld().Setup, kCallWorkers, kMaxWaitingMessages,
                                            kMaxWaitingBytes);
    }
    auto calls = std::make_unique<CallService>(*m_Backend, [this] {
        const std::scoped_lock lock(m_Mutex);
        m_HasWork.notify_one();
    });
    m_Calls = &calls->Queue();
    m_Services[net::kBackendService] = std::move(calls);
    for (const auto& [name, create] : m_Backend->GetWorld().Defined.Services) {
        m_Services[name] = create(*m_Backend);
    }
    m_Thread = std::thread(&Server::Serve, this);
}

Server::~Server() {
    m_Pool.reset();
    {
        const std::scoped_lock lock(m_Mutex);
        m_IsStopping = true;
    }
    m_HasWork.notify_one();
    m_Thread.join();
}

bool Server::Open(const std::string& service, const PeerRef& peer) {
    const auto found = m_Services.find(service);
    if (found == m_Services.end()) {
        return false;
    }
    Service* target = found->second.get();
    const std::scoped_lock lock(m_Mutex);
    m_Clients[peer] = {target};
    Post({peer, [target, peer] { target->OnOpened(peer); }});
    return true;
}

void Server::Deliver(const PeerRef& peer, std::string message) {
    std::unique_lock lock(m_Mutex);
    const auto found = m_Clients.find(peer);
    if (found == m_Clients.end()) {
        return;
    }
    Client& client = found->second;
    if (client.Target == m_Services.at(net::kBackendService).get()) {
        // The pool's workers wake themselves; the server's thread has nothing to do for their calls.
        if (m_Pool ? m_Pool->Deliver(peer, std::move(message)) : m_Calls->Push(peer, std::move(message))) {
            if (!m_Pool) {
                m_HasWork.notify_one();
            }
            return;
        }
        lock.unlock();
        Close(peer);
        peer->Close();
        return;
    }
    if (client.WaitingMessages >= kMaxWaitingMessages || client.WaitingBytes >= kMaxWaitingBytes) {
        lock.unlock();
        Close(peer);
        peer->Close();
        return;
    }
    client.WaitingMessages += 1;
    client.WaitingBytes += message.size();
    Post({peer, [target = client.Target, peer, message = std::move(message)]() mutable {
              target->OnMessage(peer, std::move(message));
          }});
}

void Server::Close(const PeerRef& peer) {
    const std::scoped_lock lock(m_Mutex);
    if (const auto client = m_Clients.extract(peer)) {
        if (m_Pool) {
            m_Pool->Forget(peer);
        }
        Post({peer, [target = client.mapped().Target, peer] { target->OnClosed(peer); }});
    }
}

void Server::WaitIdle() {
    if (m_Pool) {
        m_Pool->WaitIdle();
    }
    m_Calls->WaitIdle();
    std::unique_lock lock(m_Mutex);
    m_IsIdle.wait(lock, [this] { return m_Jobs.empty() && !m_IsBusy; });
}

void Server::Transact(const std::function<void(Context&)>& work) {
    WaitIdle();
    const auto task = std::make_shared<std::packaged_task<void()>>([&] { m_Backend->Transact(work); });
    std::future<void> done = task->get_future();
    {
        const std::scoped_lock lock(m_Mutex);
        Post({nullptr, [task] { (*task)(); }});
    }
    done.get();
}

void Server::OpenAhead() {
    const std::scoped_lock lock(m_Mutex);
    Post({nullptr, [this] { m_Backend->OpenAhead(); }});
}

// The caller holds the mutex.
void Server::Post(Job job) {
    m_Jobs.push_back(std::move(job));
    m_HasWork.notify_one();
}

void Server::Serve() {
    std::unique_lock lock(m_Mutex);
    while (!m_IsStopping || !m_Jobs.empty() || m_Calls->HasTurns()) {
        m_HasWork.wait_for(lock, kUpdateInterval,
                           [this] { return m_IsStopping || !m_Jobs.empty() || m_Calls->HasTurns(); });
        const std::vector<Job> jobs = std::exchange(m_Jobs, {});
        for (const Job& job : jobs) {
            if (const auto client = m_Clients.find(job.Peer); client != m_Clients.end()) {
                client->second = {client->second.Target};
            }
        }
        m_IsBusy = true;
        lock.unlock();

        for (const Job& job : jobs) {
            RunGuarded(job);
        }
        for (const auto& service : m_Services) {
            RunGuarded({nullptr, [&service] { service.second->Update(); }});
        }

        lock.lock();
        m_IsBusy = false;
        m_IsIdle.notify_all();
    }
    lock.unlock();
    // A database connection has to be closed by the thread that opened it.
    m_Services.clear();
    m_Backend.reset();
}

void Server::RunGuarded(const Job& job) {
    try {
        job.Run();
    } catch (const std::exception& error) {
        LogError(error.what());
        if (job.Peer) {
            job.Peer->Close();
        }
    }
}

} // namespace server

#include "server/host/Server.h"

#include "server/frame/Backend.h"
#include "server/frame/Log.h"

#include <future>

namespace server {
namespace {

constexpr size_t kMaxWaitingMessages = 1024;
constexpr size_t kMaxWaitingBytes = 4 * 1024 * 1024;
constexpr std::chrono::milliseconds kUpdateInterval(200);

/// Collects the calls of one run of messages, so that the backend can commit them together.
class CallService final : public Service {
public:
    explicit CallService(Backend& backend) : m_Backend(backend) {}

    void OnMessage(const PeerRef& peer, std::string message) override {
        m_Callers.push_back(peer);
        m_Addresses.push_back(peer->Address());
        m_Messages.push_back(std::move(message));
    }

    void Update() override {
        if (m_Messages.empty()) {
            return;
        }
        const std::vector<PeerRef> callers = std::exchange(m_Callers, {});
        std::vector<std::string> answers =
            m_Backend.Handle(std::exchange(m_Messages, {}), std::exchange(m_Addresses, {}));
        for (size_t i = 0; i < callers.size(); ++i) {
            callers[i]->Send(std::move(answers[i]));
        }
    }

private:
    Backend& m_Backend;
    std::vector<PeerRef> m_Callers;
    std::vector<std::string> m_Messages;
    std::vector<std::string> m_Addresses;
};

} // namespace

Server::Server(Settings settings) : m_Backend(std::make_unique<Backend>(std::move(settings))) {
    m_Services[net::kBackendService] = std::make_unique<CallService>(*m_Backend);
    for (const auto& [name, create] : m_Backend->GetWorld().Defined.Services) {
        m_Services[name] = create(*m_Backend);
    }
    m_Thread = std::thread(&Server::Serve, this);
}

Server::~Server() {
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
        Post({peer, [target = client.mapped().Target, peer] { target->OnClosed(peer); }});
    }
}

void Server::WaitIdle() {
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

// The caller holds the mutex.
void Server::Post(Job job) {
    m_Jobs.push_back(std::move(job));
    m_HasWork.notify_one();
}

void Server::Serve() {
    std::unique_lock lock(m_Mutex);
    while (!m_IsStopping || !m_Jobs.empty()) {
        m_HasWork.wait_for(lock, kUpdateInterval, [this] { return m_IsStopping || !m_Jobs.empty(); });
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

#include "bench/Crowds.h"

#include "bench/GoldEarner.h"
#include "contract/BackendFunctions.h"
#include "net/Secrets.h"
#include "net/Wire.h"
#include "server/host/EpollDispatcher.h"

#include <QThread>
#include <atomic>
#include <barrier>
#include <mutex>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// Each client thread has its own event loop, so that the bench's side of thousands of sockets is not what is measured.
constexpr int kClientThreads = 8;
/// Just below the server's bound of 300 messages a second on a connection.
constexpr auto kReadInterval = std::chrono::microseconds(3500);
constexpr auto kLongestConnect = 60s;
/// The one player beside the readers calls as often as a game at its busiest, not as often as it could.
constexpr auto kGamePace = 100ms;
/// The player's calls are measured once the readers are reading, not while their first calls all arrive at once.
constexpr auto kReadersLead = 1s;

/// A player who asks for the combined login info again as soon as it has the last answer. It reads no more of the
/// answer than whether it is one, so that the bench's side is not what limits the load.
class InfoReader {
public:
    explicit InfoReader(const std::string& serverUrl) : m_Transport(serverUrl) {
        net::BackendClient client(m_Transport);
        std::string ticket;
        client.Call(BackendOperations::LoginWithDevice, {{"CustomId", net::NewSecret()}},
                    [&](const net::Answer& answer) { ticket = answer.Result.value("SessionTicket", ""); });
        client.WaitIdle();
        client.Pump();
        if (ticket.empty())
            throw std::runtime_error("a reader could not log in");
        m_Request =
            net::Encode(net::Request{"read", BackendOperations::GetCombinedInfo, nlohmann::json::object(), ticket});
        m_Connection = m_Transport.Connect(net::kBackendService);
    }

    void Update(Clock::time_point now) {
        while (const std::optional<std::string> answer = m_Connection->Receive()) {
            m_IsInFlight = false;
            ++m_Reads;
            if (answer->size() < kLargestRefusal && answer->find("\"error\"") != std::string::npos)
                throw std::runtime_error("a read was refused: " + *answer);
        }
        if (m_Connection->GetState() == net::Connection::State::Closed)
            throw std::runtime_error("the server hung up on a reader");
        if (m_IsInFlight || now < m_NextAt || m_Connection->GetState() != net::Connection::State::Open)
            return;
        m_IsInFlight = true;
        m_NextAt = now + kReadInterval;
        m_Connection->Send(m_Request);
    }

    void Wait() { m_Transport.Wait(); }
    int Reads() const { return m_Reads; }

private:
    static constexpr size_t kLargestRefusal = 1024;

    net::SocketTransport m_Transport;
    std::unique_ptr<net::Connection> m_Connection;
    std::string m_Request;
    Clock::time_point m_NextAt;
    bool m_IsInFlight = false;
    int m_Reads = 0;
};

/// A new player who logs in once.
struct Newcomer {
    explicit Newcomer(const std::string& serverUrl) : Transport(serverUrl) {}

    net::SocketTransport Transport;
    net::BackendClient Client{Transport, kLongestConnect};
    bool IsDone = false;
};

} // namespace

void RunOnThreads(int count, const std::function<void(int)>& work) {
    std::vector<std::unique_ptr<QThread>> threads;
    std::mutex failureMutex;
    std::exception_ptr failure;
    for (int i = 0; i < count; ++i) {
        threads.emplace_back(QThread::create([&, i] {
            try {
                work(i);
            } catch (...) {
                const std::scoped_lock lock(failureMutex);
                failure = std::current_exception();
            }
        }));
        // The server's own loop, which asks the system only for the sockets with something to do: Qt's looks at every
        // socket of the thread at each wake, which made the crowd's side cost more than the server's socket threads.
        threads.back()->setEventDispatcher(new server::EpollDispatcher);
        threads.back()->start();
    }
    for (const auto& thread : threads)
        thread->wait();
    if (failure)
        std::rethrow_exception(failure);
}

BesideReaders MeasureBesideReaders(const std::string& serverUrl, int readers, int seconds) {
    BesideReaders figures;
    std::atomic<int> reads = 0;
    std::atomic<bool> isReading = false;
    std::atomic<int> readyReaders = 0;
    const int readerThreads = std::min(readers, kClientThreads - 1);
    RunOnThreads(readerThreads + 1, [&](int index) {
        if (index == readerThreads) {
            GoldEarner player(serverUrl);
            while (readyReaders < readerThreads)
                std::this_thread::sleep_for(10ms);
            isReading = true;
            for (const auto end = Clock::now() + kReadersLead; Clock::now() < end;) {
                player.Pump();
                player.WaitForTraffic();
            }
            Clock::time_point nextCall;
            for (const auto end = Clock::now() + std::chrono::seconds(seconds); Clock::now() < end;) {
                if (!player.IsWaiting() && Clock::now() >= nextCall) {
                    nextCall = Clock::now() + kGamePace;
                    player.Update();
                } else {
                    player.Pump();
                }
                player.WaitForTraffic();
            }
            player.Finish();
            isReading = false;
            figures.Milliseconds = player.Milliseconds();
            return;
        }
        std::vector<std::unique_ptr<InfoReader>> crowd;
        for (int i = index; i < readers; i += readerThreads)
            crowd.push_back(std::make_unique<InfoReader>(serverUrl));
        ++readyReaders;
        while (!isReading)
            std::this_thread::sleep_for(1ms);
        while (isReading) {
            for (const auto& reader : crowd)
                reader->Update(Clock::now());
            crowd.front()->Wait();
        }
        for (const auto& reader : crowd)
            reads += reader->Reads();
    });
    figures.ReadsPerSecond =
        reads / std::chrono::duration<double>(kReadersLead + std::chrono::seconds(seconds)).count();
    return figures;
}

ConnectFigures ConnectMany(const std::string& serverUrl, int count) {
    std::atomic<int> answered = 0;
    std::barrier allAnswered(kClientThreads);
    const Clock::time_point start = Clock::now();
    std::atomic<Clock::rep> lastAnswer = 0;
    RunOnThreads(kClientThreads, [&](int index) {
        std::vector<std::unique_ptr<Newcomer>> newcomers;
        for (int i = index; i < count; i += kClientThreads) {
            Newcomer& newcomer = *newcomers.emplace_back(std::make_unique<Newcomer>(serverUrl));
            newcomer.Client.Call(BackendOperations::LoginWithDevice, {{"CustomId", net::NewSecret()}},
                                 [&](const net::Answer& answer) {
                                     newcomer.IsDone = true;
                                     if (!answer.Error) {
                                         ++answered;
                                         const Clock::rep now = (Clock::now() - start).count();
                                         for (Clock::rep seen = lastAnswer; seen < now;)
                                             lastAnswer.compare_exchange_weak(seen, now);
                                     }
                                 });
        }
        for (size_t done = 0; done < newcomers.size();) {
            done = 0;
            for (const auto& newcomer : newcomers) {
                newcomer->Client.Pump();
                done += newcomer->IsDone ? 1 : 0;
            }
            if (done < newcomers.size())
                newcomers.front()->Transport.Wait();
        }
        // Every connection stays open until the last is answered.
        allAnswered.arrive_and_wait();
    });
    return {std::chrono::duration<double>(Clock::duration(lastAnswer.load())).count(), answered};
}

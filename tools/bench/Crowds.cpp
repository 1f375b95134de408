#include "bench/Crowds.h"

#include "bench/GoldEarner.h"
#include "contract/BackendFunctions.h"
#include "net/Secrets.h"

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

/// Runs the work on `count` threads with event loops, each given its index, and waits for all of them.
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
        threads.back()->start();
    }
    for (const auto& thread : threads)
        thread->wait();
    if (failure)
        std::rethrow_exception(failure);
}

/// A player who asks for the combined login info again as soon as it has the last answer.
class InfoReader {
public:
    explicit InfoReader(const std::string& serverUrl) : m_Transport(serverUrl) {
        m_Client.Call(BackendOperations::LoginWithDevice, {{"CustomId", net::NewSecret()}},
                      [this](const net::Answer& answer) { m_Client.SetSessionTicket(answer.Result["SessionTicket"]); });
        m_Client.WaitIdle();
        m_Client.Pump();
        if (!m_Client.IsLoggedIn())
            throw std::runtime_error("a reader could not log in");
    }

    void Update(Clock::time_point now) {
        m_Client.Pump();
        if (m_IsInFlight || now < m_NextAt)
            return;
        m_IsInFlight = true;
        m_NextAt = now + kReadInterval;
        m_Client.Call(BackendOperations::GetCombinedInfo, nlohmann::json::object(), [this](const net::Answer& answer) {
            m_IsInFlight = false;
            if (answer.Error && !answer.Error->IsTransient())
                throw std::runtime_error(answer.Error->GenerateErrorReport());
        });
    }

    void Wait() { m_Transport.Wait(); }

private:
    net::SocketTransport m_Transport;
    net::BackendClient m_Client{m_Transport};
    Clock::time_point m_NextAt;
    bool m_IsInFlight = false;
};

/// A new player who logs in once.
struct Newcomer {
    explicit Newcomer(const std::string& serverUrl) : Transport(serverUrl) {}

    net::SocketTransport Transport;
    net::BackendClient Client{Transport, kLongestConnect};
    bool IsDone = false;
};

} // namespace

std::vector<double> MeasureBesideReaders(const std::string& serverUrl, int readers, int seconds) {
    std::vector<double> milliseconds;
    std::atomic<bool> isReading = false;
    std::atomic<int> readyReaders = 0;
    const int readerThreads = std::min(readers, kClientThreads - 1);
    RunOnThreads(readerThreads + 1, [&](int index) {
        if (index == readerThreads) {
            GoldEarner player(serverUrl);
            while (readyReaders < readerThreads)
                std::this_thread::sleep_for(10ms);
            isReading = true;
            for (const auto end = Clock::now() + std::chrono::seconds(seconds); Clock::now() < end;) {
                player.Update();
                player.WaitForTraffic();
            }
            player.Finish();
            isReading = false;
            milliseconds = player.Milliseconds();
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
    });
    return milliseconds;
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

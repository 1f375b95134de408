#include "engine/core/Jobs.h"

#include "engine/core/AppState.h"
#include "engine/core/Log.h"

Jobs::~Jobs() {
    const std::scoped_lock lock(m_Mutex);
    m_IsClosing = true;
    m_Wake.notify_one();
}

void Jobs::Run(std::function<void()> work, Callback<> done) {
    Jobs& jobs = AppState<Jobs>();
    if (!jobs.m_Worker.joinable())
        jobs.m_Worker = std::jthread([&jobs] { jobs.Work(); });

    std::packaged_task<void()> task(std::move(work));
    jobs.m_Reports.push_back({task.get_future(), std::move(done)});
    const std::scoped_lock lock(jobs.m_Mutex);
    jobs.m_Queue.push_back(std::move(task));
    jobs.m_Wake.notify_one();
}

void Jobs::ReportFinished(bool wait) {
    for (size_t count = m_Reports.size(); count > 0; --count) {
        if (!wait && m_Reports.front().Finished.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return;
        Report report = std::move(m_Reports.front());
        m_Reports.pop_front();
        Log::Guarded("a worker job", [&] {
            report.Finished.get();
            report.Done();
        });
    }
}

void Jobs::Work() {
    std::unique_lock lock(m_Mutex);
    while (true) {
        m_Wake.wait(lock, [this] { return m_IsClosing || !m_Queue.empty(); });
        if (m_IsClosing)
            return;
        auto task = std::move(m_Queue.front());
        m_Queue.pop_front();
        lock.unlock();
        task();
        lock.lock();
    }
}

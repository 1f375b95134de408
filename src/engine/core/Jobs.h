#pragma once

#include "engine/core/Callback.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

/// Work done off the main thread, reported on it in the order in which it was queued.
class Jobs {
public:
    Jobs() = default;
    ~Jobs();

    /// `work` must touch only what it owns, such as a shared copy of the board. `done` runs on a later frame.
    static void Run(std::function<void()> work, Callback<> done);

    /// With `wait`, every queued job is reported now, so that a run does not depend on the machine's speed.
    void ReportFinished(bool wait);
    /// No job is queued, running or waiting to be reported.
    bool IsIdle() const { return m_Reports.empty(); }

private:
    struct Report {
        std::future<void> Finished;
        Callback<> Done;
    };

    void Work();

    std::deque<Report> m_Reports;
    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::deque<std::packaged_task<void()>> m_Queue;
    bool m_IsClosing = false;
    std::jthread m_Worker;
};

#pragma once

#include "engine/core/Callback.h"

#include <deque>
#include <future>
#include <thread>

/// Work done off the main thread, each job on a thread of its own, and reported on the main thread once it is done.
class Jobs {
public:
    /// `work` must touch only what it owns, such as a shared copy of the board. `done` runs on a later frame.
    static void Run(std::function<void()> work, Callback<> done);

    /// Reports the jobs that are done, in the order in which they were queued. With `wait`, every queued job is waited
    /// for and reported now, so that a run does not depend on the machine's speed.
    void ReportFinished(bool wait);
    /// No job is running or waiting to be reported.
    bool IsIdle() const { return m_Reports.empty(); }

private:
    struct Report {
        std::future<void> Finished;
        Callback<> Done;
        /// Joined as the report goes, when it has long finished, or as the jobs go, for a job still running then.
        std::jthread Worker;
    };

    std::deque<Report> m_Reports;
};

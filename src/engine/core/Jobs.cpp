/*
 * Starts each job on its own thread and keeps its future until a later call reports it.
 */
#include "engine/core/Jobs.h"

#include "engine/core/AppState.h"
#include "engine/core/Log.h"

void Jobs::Run(std::function<void()> work, Callback<> done) {
    std::packaged_task<void()> task(std::move(work));
    std::future<void> finished = task.get_future();
    AppState<Jobs>().m_Reports.push_back({std::move(finished), std::move(done), std::jthread(std::move(task))});
}

void Jobs::ReportFinished(bool wait) {
    // A report may queue another job, which waits for the next call.
    size_t index = 0;
    for (size_t count = m_Reports.size(); count > 0; --count) {
        if (!wait && m_Reports[index].Finished.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++index;
            continue;
        }
        // Taken out of the queue first, since Done may queue a job and so change m_Reports.
        Report report = std::move(m_Reports[index]);
        m_Reports.erase(m_Reports.begin() + static_cast<std::ptrdiff_t>(index));
        Log::Guarded("a worker job", [&] {
            // Rethrows what the work threw, in which case Done is not called.
            report.Finished.get();
            report.Done();
        });
    }
}

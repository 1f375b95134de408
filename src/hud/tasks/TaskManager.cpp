/*
 * Shows a short checklist on the HUD when a match starts on certain stages, and ticks tasks off as
 * the player opens details. The tasks are picked once at the start, and each completion is stored
 * in the preferences. A task done in an earlier match is therefore left out, while one done during
 * this match stays in the list with its tick.
 */
#include "hud/tasks/TaskManager.h"

#include "engine/platform/Prefs.h"
#include "foundation/audio/GameAudio.h"
#include "hud/inspection/MatchStatsUI.h"
#include "match/flow/MatchManager.h"
#include "match/referee/IMatchOpening.h"
#include "match/referee/MatchState.h"

namespace {

using Completion = TaskManager::TaskCompletion;

constexpr int kFirstStageId = 5;

constexpr TaskManager::AdventureTask kTasks[] = {
    {"<color=orange>Long Press</color> a special tile", Completion::ShowHexUI, "showHexUI"},
    {"<color=orange>Long Press</color> any character", Completion::ShowEntityUI, "showEntityUI"},
};

// The presence of the key decides, not its value: a stored 0 would count as done too.
bool IsDone(const TaskManager::AdventureTask& task) {
    return Prefs::Has(task.CompletionKey);
}

} // namespace

void TaskManager::OnCreate() {
    IMatchOpening::MakeAhead(*this, m_View);
    // The rows as the match's start fills them, so that their pictures are drawn with the HUD's.
    if (const Ref<IMatchOpening> opening = Find<IMatchOpening>())
        opening->DoAhead([tasks = Ref<TaskManager>(this)] {
            // The work runs later, when the manager may be gone. Once the match has started,
            // OnMatchStarted has filled the rows, and they must not be overwritten.
            if (tasks && !Find<MatchState>()->IsMatchStarted())
                tasks->Redraw(PendingTasks());
        });
    Find<MatchState>()->OnMatchStarted.Subscribe(this, &TaskManager::OnMatchStarted);
}

std::vector<TaskManager::AdventureTask> TaskManager::PendingTasks() {
    const MatchDescription stage = MatchManager::DescribeCurrent();
    std::vector<AdventureTask> pending;
    // Stage 5 of this region on Normal difficulty qualifies; stage 4, or stage 5 on another
    // difficulty, gives an empty list.
    if (stage.LevelId >= kFirstStageId && stage.Difficulty == Difficulty::Normal &&
        stage.Region == AdventureRegion::Dodezi_1)
        std::ranges::remove_copy_if(kTasks, std::back_inserter(pending), IsDone);
    return pending;
}

void TaskManager::OnMatchStarted() {
    m_Tasks = PendingTasks();
    // With nothing left to try, the details are not listened to and the view is not shown.
    if (m_Tasks.empty())
        return;
    Find<MatchStatsUI>()->OnDetailsOpened.Subscribe(
        this, [this](bool entityUI) { CompleteTask(entityUI ? Completion::ShowEntityUI : Completion::ShowHexUI); });
    Redraw(m_Tasks);
    m_View.Show();
}

void TaskManager::CompleteTask(TaskCompletion completion) {
    const auto task = std::ranges::find(m_Tasks, completion, &AdventureTask::Completion);
    // Opening the same details again ends here, so the sound plays once for a task.
    if (task == m_Tasks.end() || IsDone(*task))
        return;
    Prefs::SetInt(task->CompletionKey, 1);
    GameAudio::PlaySound("tutorial-step");
    Redraw(m_Tasks);
    if (std::ranges::all_of(m_Tasks, IsDone))
        m_View.Hide();
}

void TaskManager::Redraw(const std::vector<AdventureTask>& tasks) {
    std::vector<ui::Props> rows;
    for (const AdventureTask& task : tasks)
        rows.push_back({{"text", task.Task}, {"done", IsDone(task)}});
    m_List.SetRows(rows);
}

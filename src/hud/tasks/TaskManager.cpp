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

bool IsDone(const TaskManager::AdventureTask& task) {
    return Prefs::Has(task.CompletionKey);
}

} // namespace

void TaskManager::OnCreate() {
    IMatchOpening::MakeAhead(*this, m_View);
    Find<MatchState>()->OnMatchStarted.Subscribe(this, &TaskManager::OnMatchStarted);
}

void TaskManager::OnMatchStarted() {
    const MatchDescription stage = MatchManager::DescribeCurrent();
    if (stage.LevelId < kFirstStageId || stage.Difficulty != Difficulty::Normal ||
        stage.Region != AdventureRegion::Dodezi_1)
        return;
    std::ranges::remove_copy_if(kTasks, std::back_inserter(m_Tasks), IsDone);
    if (m_Tasks.empty())
        return;
    Find<MatchStatsUI>()->OnDetailsOpened.Subscribe(
        this, [this](bool entityUI) { CompleteTask(entityUI ? Completion::ShowEntityUI : Completion::ShowHexUI); });
    Redraw();
    m_View.Show();
}

void TaskManager::CompleteTask(TaskCompletion completion) {
    const auto task = std::ranges::find(m_Tasks, completion, &AdventureTask::Completion);
    if (task == m_Tasks.end() || IsDone(*task))
        return;
    Prefs::SetInt(task->CompletionKey, 1);
    GameAudio::PlaySound("tutorial-step");
    Redraw();
    if (std::ranges::all_of(m_Tasks, IsDone))
        m_View.Hide();
}

void TaskManager::Redraw() {
    std::vector<ui::Props> rows;
    for (const AdventureTask& task : m_Tasks)
        rows.push_back({{"text", task.Task}, {"done", IsDone(task)}});
    m_List.SetRows(rows);
}

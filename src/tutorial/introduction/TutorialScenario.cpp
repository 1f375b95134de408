#include "tutorial/introduction/TutorialScenario.h"

#include "board/camera/CameraAdjust.h"
#include "board/highlights/TutorialHexHighlights.h"
#include "board/view/HexMapCreator.h"
#include "contract/GameConfigurations.h"
#include "engine/core/Log.h"
#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityMovement.h"
#include "entities/spawning/EntitySpawner.h"
#include "hud/order/RoundTrackerUI.h"
#include "hud/trackers/ValueTrackersUI.h"
#include "hud/turn/TurnButtonHandler.h"
#include "match/referee/MatchState.h"
#include "tutorial/TutorialProgress.h"
#include "tutorial/introduction/TutorialScript.h"
#include "tutorial/introduction/TutorialTask.h"
#include "tutorial/story/Story.h"

namespace {

constexpr float kPauseBetweenTasks = 0.3f;

/// A tap that came before the hero could act would end its task without any effect, and leave the hero short of
/// where the next task needs him, so that the scenario could no longer be finished.
bool CanPlayerAct() {
    const MatchState& match = *Find<MatchState>();
    const Ref<IEntity> onTurn = match.GetEntityOnTurn();
    return onTurn && onTurn->IsMine() && !onTurn->GetMovement()->IsRequestingPathJob() && !match.IsTurnChanging() &&
           match.AreActionsEmpty() && Find<TurnButtonHandler>()->IsInteractable() && !Find<Story>()->IsBusy();
}

} // namespace

const std::string& TutorialScenario::GetName() const {
    return m_Data.MapName;
}

void TutorialScenario::StartScenario() {
    Find<HexMapCreator>()->CreateMap(m_Data.MapName);
    Log::Info("[TutorialScenario] Start Scenario");
    // The camera takes the size of a board as it is built: zoomed out before, it would settle on the last board's.
    Start(Find<CameraAdjust>()->CameraZoomOutRoutine());

    EntitySpawner& spawner = *Find<EntitySpawner>();
    const Ref<IEntity> hero = spawner.SpawnSkinnedPlayerEntity(*m_Data.Player.Fighter, m_Data.PlayerBaseStats,
                                                               m_Data.Player.SpawnHexID, GameConfigurations::Team1Id);
    if (const Ref<TutorialHexHighlights> highlights = Find<TutorialHexHighlights>(); highlights && hero)
        highlights->TrackPlayer(*hero);
    for (const TutorialScenarioEntity& enemy : m_Data.Entities)
        spawner.SpawnEntity(*enemy.Fighter, enemy.SpawnHexID, GameConfigurations::Team2Id);
    if (hero)
        ShowOpeningNumbers(*hero);
    Start(PlayTasks());
}

void TutorialScenario::ShowOpeningNumbers(IEntity& hero) {
    // Round 1 waits for the last fall of the previous board to finish; until then the battle bar would go on showing
    // that board's round and its fallen hero's points over the new one.
    if (const Ref<RoundTrackerUI> round = Find<RoundTrackerUI>())
        round->Refresh(1);
    if (const Ref<ValueTrackersUI> points = Find<ValueTrackersUI>())
        points->Track(hero);
}

Routine TutorialScenario::PlayTasks() {
    for (m_TaskIndex = 0; m_TaskIndex < std::ssize(m_Data.Tasks); ++m_TaskIndex) {
        const TutorialTaskData& data = m_Data.Tasks[m_TaskIndex];
        if (data.NeedsPlayer())
            co_await Until(CanPlayerAct);
        m_RunningTask = &TutorialTask::StartTask(data);
        Log::Info("[TutorialScenario] Started task: {}", data.GetName());
        OnTaskStarted.Raise(data);
        co_await Until([task = m_RunningTask] { return task->HasEnded(); });
        m_RunningTask->Object().Destroy();
        Log::Info("[TutorialScenario] Finished task: {}", data.GetName());
        if (m_TaskIndex < 2)
            TutorialProgress::DispatchStep(m_TaskIndex == 0 ? TutorialStep::FirstTask : TutorialStep::SecondTask);
        OnTaskEnded.Raise(data);
        co_await Seconds(kPauseBetweenTasks);
    }
    EndScenario();
}

void TutorialScenario::OnDisable() {
    // Its task waits for the player in an object of its own, which would go on answering taps for a scenario that
    // has stopped.
    if (m_RunningTask)
        m_RunningTask->Object().Destroy();
}

void TutorialScenario::EndScenario() {
    TutorialProgress::DispatchStep(TutorialStep::ScenarioEnded);
    OnScenarioEnded.Raise(*this);
}

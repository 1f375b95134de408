#include "tutorial/introduction/TutorialManager.h"

#include "engine/core/Log.h"

#include "board/camera/CameraAdjust.h"
#include "board/highlights/TutorialHexHighlights.h"
#include "board/view/HexMapCreator.h"
#include "contract/GameConfigurations.h"
#include "engine/platform/Prefs.h"
#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityMovement.h"
#include "entities/figure/EntityFigure.h"
#include "entities/spawning/EntitySpawner.h"
#include "foundation/transitions/UITransition.h"
#include "hud/turn/TurnButtonHandler.h"
#include "skills/casting/MatchPlayerSkills.h"
#include "tutorial/TutorialProgress.h"
#include "tutorial/introduction/TutorialState.h"
#include "tutorial/introduction/TutorialTask.h"
#include "tutorial/story/Story.h"

namespace {

constexpr float kPauseBetweenTasks = 0.3f;
constexpr float kHurraySeconds = 1.4f;

/// A tap that came earlier would end its task without having any effect.
bool CanPlayerAct() {
    const MatchState& match = *Find<MatchState>();
    const Ref<IEntity> onTurn = match.GetEntityOnTurn();
    return onTurn && onTurn->IsMine() && !onTurn->GetMovement()->IsRequestingPathJob() && !match.IsTurnChanging() &&
           match.AreActionsEmpty() && Find<TurnButtonHandler>()->IsInteractable() && !Find<Story>()->IsBusy();
}

Wait ScreenIsStill() {
    return While([] { return Find<UITransition>()->IsRunning(); });
}

} // namespace

void TutorialManager::SetUpMatch() {
    Find<MatchPlayerSkills>()->AutoReTargetSkills = false;
    RestrictAllBoardInput();
    const int stored = Prefs::GetInt(CurScenario);
    Log::Info("[TutorialManager] Current scenario: {}", stored);
    m_Lessons = Start(PlayScenarios(stored >= 0 && stored < std::ssize(m_Scenarios) ? stored : 0));
}

Routine TutorialManager::PlayScenarios(int firstIndex) {
    StartScenario(m_Scenarios[firstIndex]);
    co_await PlayTasks(&m_Scenarios[firstIndex]);
    for (int index = firstIndex + 1; index < std::ssize(m_Scenarios); ++index) {
        Prefs::SetInt(CurScenario, index);
        co_await HurrayEntities();
        StartScenario(m_Scenarios[index]);
        co_await PlayTasks(&m_Scenarios[index]);
    }
    Log::Info("[TutorialManager] Tutorial Finished!");
    Prefs::SetInt(CurScenario, 0);
    OnTutorialFinished.Raise();
    Exit();
}

void TutorialManager::StartScenario(const TutorialScenarioData& scenario) {
    TutorialState& match = *Find<TutorialState>();
    match.ClearBoard();
    Find<HexMapCreator>()->CreateMap(scenario.MapName);
    Log::Info("[TutorialScenario] Start Scenario");
    Start(Find<CameraAdjust>()->CameraZoomOutRoutine());

    EntitySpawner& spawner = *Find<EntitySpawner>();
    const Ref<IEntity> hero = spawner.SpawnSkinnedPlayerEntity(*scenario.Player.Fighter, scenario.PlayerBaseStats,
                                                               scenario.Player.SpawnHexID, GameConfigurations::Team1Id);
    if (const Ref<TutorialHexHighlights> highlights = Find<TutorialHexHighlights>(); highlights && hero)
        highlights->TrackPlayer(*hero);
    for (const TutorialScenarioEntity& enemy : scenario.Entities)
        spawner.SpawnEntity(*enemy.Fighter, enemy.SpawnHexID, GameConfigurations::Team2Id);
    match.ResetRound();
}

Routine TutorialManager::PlayTasks(const TutorialScenarioData* scenario) {
    for (size_t index = 0; index < scenario->Tasks.size(); ++index) {
        const TutorialTaskData& data = scenario->Tasks[index];
        if (data.NeedsPlayer())
            co_await Until(CanPlayerAct);
        const Ref<TutorialTask> task = &TutorialTask::StartTask(data);
        Log::Info("[TutorialScenario] Started task: {}", data.GetName());
        OnTaskStarted.Raise(data);
        co_await Until([task] { return task->HasEnded(); });
        task->Object().Destroy();
        Log::Info("[TutorialScenario] Finished task: {}", data.GetName());
        if (index < 2)
            TutorialProgress::DispatchStep(index == 0 ? TutorialStep::FirstTask : TutorialStep::SecondTask);
        OnTaskEnded.Raise();
        co_await Seconds(kPauseBetweenTasks);
    }
    TutorialProgress::DispatchStep(TutorialStep::ScenarioEnded);
    OnScenarioEnded.Raise();
    Log::Info("[TutorialManager] Finished scenario: {}", scenario->MapName);
}

Routine TutorialManager::HurrayEntities() {
    co_await Find<MatchState>()->ActionsFinished();
    for (const Ref<IEntity>& entity : Find<MatchState>()->GetAliveEntities())
        entity->GetFigure()->Play(FigureMotion::Cheer);
    co_await Seconds(kHurraySeconds);
}

void TutorialManager::Exit() {
    if (std::exchange(m_IsEnding, true))
        return;
    m_Lessons.Stop();
    TutorialProgress::CompleteIntroduction();
    Find<TutorialState>()->EndTutorial();
    Start(ExitRoutine());
}

Routine TutorialManager::ExitRoutine() {
    co_await ScreenIsStill();
    MatchManager::Exit();
}

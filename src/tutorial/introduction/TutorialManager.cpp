#include "tutorial/introduction/TutorialManager.h"

#include "board/layouts/GameMaps.h"
#include "board/taps/HexTap.h"
#include "board/taps/TargetTap.h"
#include "board/view/HexMapCreator.h"
#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "entities/contracts/IEntity.h"
#include "entities/figure/EntityFigure.h"
#include "foundation/transitions/UITransition.h"
#include "skills/casting/MatchPlayerSkills.h"
#include "tutorial/TutorialProgress.h"
#include "tutorial/introduction/TutorialState.h"
#include "tutorial/introduction/TutorialTask.h"

namespace {

Wait ScreenIsStill() {
    return While([] { return Find<UITransition>()->IsRunning(); });
}

} // namespace

void TutorialManager::SetUpMatch() {
    Find<MatchPlayerSkills>()->AutoReTargetSkills = false;
    // The first task waits for the hero's turn. Until then no tap may reach the board: it would walk the hero off the
    // tile that the task is about to ask for, and the task would then end on a tap that moves nobody.
    Find<HexTap>()->RestrictAllInput();
    Find<TargetTap>()->RestrictAllInput();
    const int stored = Prefs::GetInt(CurScenario);
    Log::Info("[TutorialManager] Current scenario: {}", stored);
    // An index left behind by a longer list of scenarios would name none.
    m_CurrentScenarioInex = stored >= 0 && stored < std::ssize(m_Scenarios) ? stored : 0;
    Find<HexMapCreator>()->CreateMap(GameMaps::kRandomMapName);
    StartScenario();
}

void TutorialManager::StartScenarioClick() {
    if (m_IsFinished)
        return EndTutorial(true);
    StartScenario();
}

void TutorialManager::StartScenario() {
    // Started again over a running scenario, the new one's tasks would have that one's still listening beside them,
    // and one step of the player's would end a task of each.
    if (m_RunningScenario) {
        m_RunningScenario->SetEnabled(false);
        m_RunningScenario->Object().Destroy();
    }
    TutorialState& match = *Find<TutorialState>();
    match.ClearBoard();
    TutorialScenario& scenario = Spawn<TutorialScenario>(m_Scenarios[m_CurrentScenarioInex]);
    m_RunningScenario = &scenario;
    OnScenarioStarted.Raise(scenario);
    scenario.OnScenarioEnded.Subscribe(this, &TutorialManager::OnScenarioEnded);
    scenario.StartScenario();
    if (m_CurrentScenarioInex == 0)
        match.LaunchTutorial();
    else
        match.ResetRound();
}

void TutorialManager::OnScenarioEnded(TutorialScenario& scenario) {
    scenario.OnScenarioEnded.Unsubscribe(this);
    Log::Info("[TutorialManager] Finished scenario: {}", scenario.GetName());
    scenario.Object().Destroy();
    if (m_CurrentScenarioInex == std::ssize(m_Scenarios) - 1)
        return FinishTutorial();
    Prefs::SetInt(CurScenario, ++m_CurrentScenarioInex);
    StartScenario();
}

void TutorialManager::HurrayEntities() {
    for (const Ref<IEntity>& entity : Find<MatchState>()->GetAliveEntities())
        entity->GetFigure()->Play(FigureMotion::Cheer);
    for (const Ref<IEntity>& entity : FindAll<IEntity>())
        entity->SetHex(nullptr);
}

void TutorialManager::FinishTutorial() {
    Log::Info("[TutorialManager] Tutorial Finished!");
    TutorialProgress::CompleteIntroduction();
    Prefs::SetInt(CurScenario, 0);
    m_IsFinished = true;
    OnTutorialFinished.Raise();
    EndTutorial(true);
}

void TutorialManager::EndTutorial(bool win) {
    if (std::exchange(m_IsEnding, true))
        return;
    // A task that ended during the fade would lead on to the next scenario and store it, where leaving keeps the
    // stored one.
    if (m_RunningScenario)
        m_RunningScenario->SetEnabled(false);
    Find<TutorialState>()->EndTutorial(win);
    TutorialProgress::CompleteIntroduction();
    // Input locks belong to their holders and end with them; this holds none, and releasing another's would let taps
    // through while its action still plays.
    Start(ExitRoutine());
}

Routine TutorialManager::ExitRoutine() {
    co_await ScreenIsStill();
    MatchManager::Exit();
}

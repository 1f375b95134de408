/*
 * Translates the events of the manager, the running scenario and the match into what the player
 * sees and may press. A scenario's start subscribes to its tasks and its end lets go of them. Each
 * task that starts is remembered, typed out and handed to SetTaskUI, which sets the skill bar, the
 * finger and the end-turn button for its kind. The remembered task lets the pointers come back
 * after a cinematic has hidden them. A second component plays sounds on the same events.
 */
#include "tutorial/introduction/TutorialScenarioUI.h"

#include "board/view/HexMapCreator.h"
#include "engine/core/Log.h"
#include "foundation/audio/GameAudio.h"
#include "hud/skillbar/PlayerSkillsUI.h"
#include "hud/sound/MatchAudio.h"
#include "hud/turn/TurnButtonHandler.h"
#include "match/referee/MatchState.h"
#include "tutorial/introduction/TutorialManager.h"
#include "tutorial/pointer/PointerFinger.h"

void TutorialScenarioUI::OnCreate() {
    Find<TutorialManager>()->OnScenarioStarted.Subscribe(this, &TutorialScenarioUI::OnScenarioStarted);
    MatchState& match = *Find<MatchState>();
    match.OnPlayStateChanged.Subscribe(this, &TutorialScenarioUI::OnPlayStateChanged);
    match.OnAfterTurnChanged.Subscribe(this, &TutorialScenarioUI::RefreshEndTurnButton);
    match.OnBeforeTurnEnds.Subscribe(this, [this] { m_InfoPanel.Hide(); });
}

void TutorialScenarioUI::LaunchScenarioClick() {
    m_TaskText.Stop();
}

void TutorialScenarioUI::OnScenarioStarted(TutorialScenario& scenario) {
    scenario.OnTaskStarted.Subscribe(this, [this](const TutorialTaskData& task) {
        m_CurrentTask = &task;
        // A task without a description leaves the panel and its text as they are.
        if (!task.Description.empty()) {
            m_InfoPanel.Reveal();
            m_TaskText.TypeWrite(task.Description);
        }
        SetTaskUI(&task);
    });
    scenario.OnTaskEnded.Subscribe(this, &TutorialScenarioUI::OnTaskEnded);
    scenario.OnScenarioEnded.Subscribe(this, [this](TutorialScenario& ended) {
        ended.OnTaskStarted.Unsubscribe(this);
        ended.OnTaskEnded.Unsubscribe(this);
        ended.OnScenarioEnded.Unsubscribe(this);
        m_InfoPanel.Hide();
    });
    m_IsEndTurnButtonWanted = false;
    RefreshEndTurnButton();
    // The first task waits for the hero's turn: a skill chosen before it would leave the board taking aim, where the
    // task wants a step.
    Find<PlayerSkillsUI>()->AllowOnly(nullptr);
}

void TutorialScenarioUI::OnTaskEnded() {
    // Cleared first, so that play becoming free between two tasks does not bring back the pointers
    // of the finished one.
    m_CurrentTask = nullptr;
    Find<PlayerSkillsUI>()->AllowOnly(nullptr);
    HideTaskVisuals();
}

void TutorialScenarioUI::OnPlayStateChanged(MatchPlayState state) {
    // Between tasks the panel has nothing to say; while a task runs, its words stay up through
    // changes of state.
    if (state != MatchPlayState::Spectator && !m_CurrentTask)
        m_InfoPanel.Hide();
    if (state == MatchPlayState::Free)
        SetTaskUI(m_CurrentTask);
    else if (state == MatchPlayState::Cinematic)
        HideTaskVisuals();
}

// Can run more than once for the same task: at its start and whenever play becomes free again.
// Null means that no task is running, and leaves the visuals untouched.
void TutorialScenarioUI::SetTaskUI(const TutorialTaskData* task) {
    if (!task) {
        Log::Info("[TutorialScenarioUI] SetTaskUI: null");
        return;
    }
    // Starts from a clean slate, so a button or finger wanted earlier does not stay beside the new
    // one.
    HideTaskVisuals();
    PointerFinger& finger = *Find<PointerFinger>();
    PlayerSkillsUI& skillBar = *Find<PlayerSkillsUI>();
    switch (task->Kind) {
    case TutorialTaskKind::ActivateSkill:
    case TutorialTaskKind::DeactivateSkill:
        // Switching a skill on and off is a tap on the same button, so both kinds allow and point
        // at it.
        skillBar.AllowOnly(task->Skill);
        finger.Show({SkillItemUI::GetWidgetName(*task->Skill)});
        break;
    case TutorialTaskKind::SkillCast:
    case TutorialTaskKind::Move:
        // A cast is finished on the board, so here too no skill button is open. If the map has no
        // such tile, no finger is shown.
        skillBar.AllowOnly(nullptr);
        if (const Hex* hex = Find<HexMapCreator>()->GetHex(task->HexID))
            finger.Show(*hex);
        break;
    case TutorialTaskKind::EndTurn:
        if (task->IsAutomatic) {
            // A second request, as the play comes back after a scene, is ignored while the turn is changing.
            Find<MatchState>()->SetNextTurn();
            break;
        }
        // Set before the refresh, which only passes the flag on. It also keeps the button offered
        // when a later turn change refreshes it.
        m_IsEndTurnButtonWanted = true;
        RefreshEndTurnButton();
        finger.Show({TurnButtonHandler::kWidgetName}, PointerFinger::Style::Plain, true);
        break;
    // These ask for no tap, so nothing is pointed at.
    case TutorialTaskKind::Die:
    case TutorialTaskKind::StoryScenarioEnd:
        break;
    }
}

void TutorialScenarioUI::HideTaskVisuals() {
    // Dropping the flag as well as the button keeps the next turn change from offering it again.
    m_IsEndTurnButtonWanted = false;
    RefreshEndTurnButton();
    Find<PointerFinger>()->Hide();
}

void TutorialScenarioUI::RefreshEndTurnButton() {
    Find<TurnButtonHandler>()->ActivateTurnButton(m_IsEndTurnButtonWanted);
}

void TutorialAudio::OnCreate() {
    TutorialManager& manager = *Find<TutorialManager>();
    manager.OnScenarioStarted.Subscribe(this, &TutorialAudio::OnScenarioStarted);
    // The last scenario brings both its own closing chime and this music.
    manager.OnTutorialFinished.Subscribe(this, [] { GameAudio::PlaySound(MatchAudio::kVictoryMusic, true); });
}

void TutorialAudio::OnScenarioStarted(TutorialScenario& scenario) {
    scenario.OnTaskStarted.Subscribe(this, [] { GameAudio::PlaySound("tutorial-step"); });
    scenario.OnScenarioEnded.Subscribe(this, [this](TutorialScenario& ended) {
        ended.OnTaskStarted.Unsubscribe(this);
        ended.OnScenarioEnded.Unsubscribe(this);
        GameAudio::PlaySound("tutorial-done");
    });
}

#include "tutorial/introduction/TutorialScenarioUI.h"

#include "board/view/HexMapCreator.h"
#include "engine/core/Log.h"
#include "foundation/audio/GameAudio.h"
#include "hud/skillbar/PlayerSkillsUI.h"
#include "hud/turn/TurnButtonHandler.h"
#include "match/referee/MatchState.h"
#include "tutorial/introduction/TutorialManager.h"
#include "tutorial/pointer/PointerFinger.h"

namespace {

/// Null unless the task wants a tap on a skill's button.
const ScriptableSkill* GetWantedButton(const TutorialTaskData* task) {
    return task && task->Kind != TutorialTaskKind::SkillCast ? task->Skill : nullptr;
}

bool WantsEndTurnButton(const TutorialTaskData* task) {
    return task && task->Kind == TutorialTaskKind::EndTurn && !task->IsAutomatic;
}

} // namespace

void TutorialScenarioUI::OnCreate() {
    TutorialManager& manager = *Find<TutorialManager>();
    manager.OnTaskStarted.Subscribe(this, [this](const TutorialTaskData& task) { SetTask(&task); });
    manager.OnTaskEnded.Subscribe(this, [this] { SetTask(nullptr); });
    manager.OnScenarioEnded.Subscribe(this, [this] { m_InfoPanel.Hide(); });

    MatchState& match = *Find<MatchState>();
    match.OnAfterTurnChanged.Subscribe(this, &TutorialScenarioUI::RefreshControls);
    match.OnPlayStateChanged.Subscribe(this, [this] {
        if (Find<MatchState>()->PlayState() == MatchPlayState::Spectator)
            return;
        if (!m_CurrentTask)
            m_InfoPanel.Hide();
        if (!m_CurrentTask && Find<MatchState>()->PlayState() == MatchPlayState::Free)
            Log::Info("[TutorialScenarioUI] SetTaskUI: null");
        PointAtTask();
    });
    match.OnBeforeTurnEnds.Subscribe(this, [this] { m_InfoPanel.Hide(); });
}

void TutorialScenarioUI::SetTask(const TutorialTaskData* task) {
    m_CurrentTask = task;
    if (task && !task->Description.empty())
        m_InfoPanel.Say(task->Description);
    RefreshControls();
    PointAtTask();
}

void TutorialScenarioUI::RefreshControls() {
    Find<PlayerSkillsUI>()->AllowOnly(GetWantedButton(m_CurrentTask));
    Find<TurnButtonHandler>()->ActivateTurnButton(WantsEndTurnButton(m_CurrentTask) &&
                                                  Find<MatchState>()->GetEntityOnTurn() ==
                                                      Find<MatchState>()->GetMyAlivePlayerEntity());
}

void TutorialScenarioUI::PointAtTask() {
    PointerFinger& finger = *Find<PointerFinger>();
    finger.Hide();
    if (!m_CurrentTask || Find<MatchState>()->PlayState() == MatchPlayState::Cinematic)
        return;
    if (const ScriptableSkill* skill = GetWantedButton(m_CurrentTask))
        finger.Show({SkillItemUI::GetWidgetName(*skill)});
    else if (WantsEndTurnButton(m_CurrentTask))
        finger.Show({TurnButtonHandler::kWidgetName});
    else if (const Hex* hex = Find<HexMapCreator>()->GetHex(m_CurrentTask->HexID))
        finger.Show(*hex);
}

void TutorialAudio::OnCreate() {
    TutorialManager& manager = *Find<TutorialManager>();
    manager.OnTaskStarted.Subscribe(this, [] { GameAudio::PlaySound("tutorial-step"); });
    manager.OnScenarioEnded.Subscribe(this, [] { GameAudio::PlaySound("tutorial-done"); });
    manager.OnTutorialFinished.Subscribe(this, [] { GameAudio::PlaySound("win", true); });
}

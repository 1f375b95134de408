#pragma once

#include "engine/scene/Component.h"
#include "foundation/effects/TextTypeWriter.h"
#include "match/referee/MatchPlayState.h"
#include "tutorial/pointer/TaskInfoPanel.h"

class TutorialScenario;
struct TutorialTaskData;

/// Says and shows what the running task wants, and keeps every other button of the HUD from being used.
class TutorialScenarioUI : public Component {
public:
    /// The handler of a control that launches a lesson: the instruction stops typing where it stands.
    void LaunchScenarioClick();

private:
    void OnCreate() override;
    void OnScenarioStarted(TutorialScenario& scenario);
    void OnTaskEnded();
    void OnPlayStateChanged(MatchPlayState state);
    void SetTaskUI(const TutorialTaskData* task);
    void HideTaskVisuals();
    /// The button stays as the task left it when the turn passes, which offers or withdraws it on its own.
    void RefreshEndTurnButton();

    const TutorialTaskData* m_CurrentTask = nullptr;
    bool m_IsEndTurnButtonWanted = false;
    TaskInfoPanel m_InfoPanel;
    TextTypeWriter m_TaskText{*this, m_InfoPanel, TaskInfoPanel::kWordsName};
};

/// The chimes of the introduction.
class TutorialAudio : public Component {
private:
    void OnCreate() override;
    void OnScenarioStarted(TutorialScenario& scenario);
};

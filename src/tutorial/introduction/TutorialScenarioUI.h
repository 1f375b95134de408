#pragma once

#include "engine/scene/Component.h"
#include "tutorial/pointer/TaskInfoPanel.h"

struct TutorialTaskData;

/// Says and shows what the running task wants, and keeps every other button of the HUD from being used.
class TutorialScenarioUI : public Component {
private:
    void OnCreate() override;
    void SetTask(const TutorialTaskData* task);
    void RefreshControls();
    void PointAtTask();

    const TutorialTaskData* m_CurrentTask = nullptr;
    TaskInfoPanel m_InfoPanel;
};

/// The chimes of the introduction.
class TutorialAudio : public Component {
private:
    void OnCreate() override;
};

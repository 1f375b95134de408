#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

class DailyQuest;

/// The banner that announces a completed quest over whatever scene is running.
class QuestCompletedUI : public Component {
private:
    void OnCreate() override;
    Routine ShowCompletedPopup(const DailyQuest& quest);

    RoutineHandle m_Showing;
    ui::View m_View{"liveops/quests/screen/QuestCompletedUI.qml", ui::Layer::Guide};
    ui::Clip m_Pass{m_View, "pass"};
};

#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

#include <deque>

class DailyQuest;

/// The banner that announces completed quests, one after another, over whatever scene is running.
class QuestCompletedUI : public Component {
private:
    void OnCreate() override;
    Routine ShowWaiting();

    std::deque<const DailyQuest*> m_Waiting;
    ui::View m_View{"liveops/quests/screen/QuestCompletedUI.qml", ui::Layer::Guide};
    ui::Clip m_Pass{m_View, "pass"};
};

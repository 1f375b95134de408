#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"
#include "hud/frame/BattleDocks.h"

/// A hint at the start of the first team mission and of the first tower floor, each shown once on a device.
class MatchGuides : public Component {
private:
    void OnCreate() override;
    Routine ShowGuideRoutine();
    void HideGuide();
    Routine HideRoutine();

    bool m_IsAnimating = false;
    ui::View m_View{"match/guides/MatchGuides.qml", BattleDocks::Hud};
    ui::Label m_GuideText{m_View, "guideText"};
    ui::Button m_Close{m_View, ""};
    ui::Clip m_ShowAnimation{m_View, "match_guide_show"};
    ui::Clip m_HideAnimation{m_View, "match_guide_hide"};
};

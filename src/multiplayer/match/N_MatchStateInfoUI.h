#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/View.h"
#include "engine/ui/Widgets.h"

/// The notices of an online duel: somebody is gone, or the result is being confirmed.
class N_MatchStateInfoUI : public Component {
private:
    void OnCreate() override;
    void Show(const std::string& text, const std::string& glyph);

    ui::View m_View{"multiplayer/match/N_MatchStateInfoUI.qml", ui::Layer::Popup};
    ui::Clip m_Appear{m_View, "refresh_tut_info_panel"};
};

#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

/// Covers an online match until both players are in and it starts.
class MatchWaitUI : public Component {
private:
    void OnCreate() override;
    Routine HideRoutine();

    ui::View m_View{"hud/frame/MatchWaitUI.qml", ui::Layer::Screen};
    ui::Clip m_Leave{m_View, "leave"};
};

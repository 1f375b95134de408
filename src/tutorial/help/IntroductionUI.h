#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

/// Greets a new player by the name that they have just chosen.
class IntroductionUI : public Component {
private:
    void OnCreate() override;
    void OnStart() override;
    Routine IntroductionRoutine();

    ui::View m_IntroductionPanel{"tutorial/help/IntroductionUI.qml", ui::Layer::Popup};
    ui::Label m_WelcomeText{m_IntroductionPanel, "welcome"};
    ui::Clip m_Animation{m_IntroductionPanel, "play"};
};

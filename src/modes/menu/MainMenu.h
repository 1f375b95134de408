#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/View.h"

/// The frame of the main menu: it offers the `MenuDocks`, and shows the hero and the pet as they would go to battle.
class MainMenu : public Component {
private:
    void OnCreate() override;
    void RefreshFigures();

    ui::View m_View{"modes/menu/MainMenu.qml", ui::Layer::Hud, ui::Making::WithScene};
};

#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/View.h"
#include "modes/menu/MenuDocks.h"

/// The player's own card in the main menu: portrait, name, rating, level and experience.
class ProfilePanelUI : public Component {
public:
    Event<> OnClicked;

    /// Lit while a level reward waits.
    void SetHighlight(bool lit) { m_View.Set("highlighted", lit); }

private:
    void OnCreate() override;
    void OnStart() override;
    void RefreshData();

    ui::View m_View{"social/profile/ProfilePanelUI.qml", MenuDocks::Profile, ui::Making::WithScene};
};

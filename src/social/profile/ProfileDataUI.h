#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/View.h"
#include "engine/ui/Widgets.h"

/// The player's name and statistics in the settings, beside the avatar.
class ProfileDataUI : public Component {
private:
    void OnCreate() override;
    void RefreshData();

    ui::View m_View{"social/profile/ProfileDataUI.qml", "settingsProfile"};
    ui::Button m_ChangeName{m_View, "changeName"};
};

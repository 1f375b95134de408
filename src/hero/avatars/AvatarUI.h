#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

class AvatarItem;

/// The choice of avatar, in the settings. The choice is applied when the panel closes.
class AvatarUI : public Component {
public:
    static constexpr int ItemsInRow = 4;

    void Open(bool open);

private:
    void OnCreate() override;
    void OnSettingsOpened(bool open);
    void RefreshTiles();
    void RefreshButton();

    /// By rarity.
    std::vector<const AvatarItem*> m_Ordered;
    const AvatarItem* m_LastClicked = nullptr;

    ui::View m_Button{"hero/avatars/AvatarButton.qml", "settingsProfile"};
    ui::View m_View{"hero/avatars/AvatarUI.qml", ui::Layer::Popup};
    ui::Button m_Close{m_View, "close"};
    ui::Toggle m_ShowAvatar{m_View, "showAvatar"};
    ui::List m_Tiles{m_View, "avatars"};
};

#pragma once

#include "foundation/backkey/BackPressMono.h"
#include "modes/menu/MenuDocks.h"
#include "modes/menu/MenuEntry.h"
#include "social/guilds/screens/GuildPage.h"

/// The guild window: the tabs that the player's guild and rank allow, and one `GuildPage` under them.
class GuildUI : public BackPressMono {
public:
    void OpenGuildPanelClick(bool open);
    /// Unblocks the window and redraws its page, or turns to the first one when the player may no longer see it.
    void RefreshUI();
    std::function<void()> GetBackPressAction() override;

private:
    void OnCreate() override;
    void OpenSubCategory(SocialCategory category);

    MenuEntry m_Entry{MenuDocks::Guild, "Guild", "rewards/guild-banner"};
    ui::View m_View{"social/guilds/screens/GuildUI.qml", ui::Layer::Screen};
    ui::Button m_Back{m_View, "back"};
    ui::List m_Tabs{m_View, "tabs"};
    SocialCategory m_CurrentCategory = SocialCategory::GuildInfo;
};

#pragma once

#include "foundation/backkey/MenuPage.h"
#include "modes/menu/MenuDocks.h"
#include "modes/menu/MenuEntry.h"
#include "social/guilds/screens/GuildPage.h"

/// The guild window: the tabs that the player's guild and rank allow, and one `GuildPage` under them.
class GuildUI : public MenuPage {
public:
    int GetId() const override { return 20; }
    GuildUI() : MenuPage("social/guilds/screens/GuildUI.qml") {}

    void OpenGuildPanelClick(bool open);
    /// Unblocks the window and redraws its page, or turns to the first one when the player may no longer see it.
    void RefreshUI();

private:
    void OnCreate() override;
    void OnBack() override { OpenGuildPanelClick(false); }
    void OpenSubCategory(SocialCategory category);

    MenuEntry m_Entry{MenuDocks::Guild, "Guild", "rewards/guild-banner"};
    ui::List m_Tabs{m_View, "tabs"};
    SocialCategory m_CurrentCategory = SocialCategory::GuildInfo;
};

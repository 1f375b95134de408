#pragma once

#include "foundation/backkey/MenuPage.h"
#include "modes/menu/MenuDocks.h"
#include "modes/menu/MenuEntry.h"
#include "social/guilds/screens/GuildPage.h"

/// The texts of the guild window's refusals.
enum class GuildString { GuildNameTooShort, GuildNameInUse, GuildNotFound, GuildIdInvalid };

/// The guild window: the tabs that the player's guild and rank allow, and one `GuildPage` under them.
class GuildUI : public MenuPage {
public:
    /// With the page that is shown, for it to redraw itself.
    Event<SocialCategory> OnRefreshUIWhileOpen;

    int GetId() const override { return 20; }
    GuildUI() : MenuPage("social/guilds/screens/GuildUI.qml") {}

    void OpenGuildPanelClick(bool open);
    /// Unblocks the window; turns to the info page of a member, or of a player without a guild, when it is on one
    /// of those or the player has no guild, and otherwise has the page redraw itself.
    void RefreshUI();
    static SocialCategory GetDefaultCategory();
    /// The confirm sound, or the error sound.
    static void PlayActionSound(bool success);
    /// Empty for any other value.
    static std::string GetGuildString(GuildString entry);

private:
    void OnCreate() override;
    void OnBack() override { OpenGuildPanelClick(false); }
    void OpenSubCategory(SocialCategory category);

    MenuEntry m_Entry{MenuDocks::Guild, "Guild", "rewards/guild-banner"};
    ui::List m_Tabs{m_View, "tabs"};
    SocialCategory m_CurrentCategory = SocialCategory::GuildInfo;
    bool m_IsLoadingGuild = false;
};

#pragma once

#include "contract/social/GuildRules.h"
#include "foundation/backkey/MenuPage.h"
#include "modes/menu/MenuDocks.h"
#include "modes/menu/MenuEntry.h"
#include "social/guilds/screens/GuildPage.h"

enum class SocialUIVisibility { WithGuild, WithoutGuild };

/// A tab of the guild window, and who sees it.
struct SocialCategoryUI {
    SocialCategory Category;
    const char* Title;
    const char* Glyph;
    SocialUIVisibility Visibility;
    /// The lowest rank that sees a tab for members.
    GuildRole MinRole = GuildRole::Soldier;

    bool IsVisibleTo(bool inGuild, GuildRole rank) const;
};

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
    /// The overlay that blocks the window, and the back key, while an operation runs.
    static void EnableBlockPanel(std::string_view text);
    static void DisableBlockPanel();
    static bool IsDoingOperation();
    static SocialCategory GetDefaultCategory();
    /// The tab of a page; none for a page that has no tab.
    static const SocialCategoryUI* GetCategoryUI(SocialCategory category);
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

/*
 * Runs the guild window: which tabs the player sees, which page is shown and when guild data is
 * loaded. Opening the window blocks it and starts a load unless one is running; the completed load
 * calls RefreshUI, which unblocks it. RefreshUI then either opens the default page again or tells
 * the current page to redraw itself. OpenSubCategory is where the tab rows are rebuilt and one
 * page is shown while the others are hidden.
 */
#include "social/guilds/screens/GuildUI.h"

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "foundation/audio/GameAudio.h"
#include "foundation/popups/ProcessPanelUI.h"
#include "social/guilds/GuildRewards.h"
#include "social/guilds/Guilds.h"

namespace {

using enum SocialUIVisibility;

// The order here is the order of the tabs on screen. A new page needs an entry to get a tab, and
// its category must match the one that the page passes to its constructor.
constexpr SocialCategoryUI kTabs[] = {
    {SocialCategory::GuildInfo, "Info", "scroll-unfurled", WithGuild},
    {SocialCategory::GuildMembers, "Members", "three-friends", WithGuild},
    {SocialCategory::GuildRewards, "Rewards", "present", WithGuild},
    {SocialCategory::Applications, "Applications", "envelope", WithGuild, GuildRules::kRecruitingRole},
    {SocialCategory::GuildRanking, "Ranking", "podium", WithGuild},
    {SocialCategory::NoGuildInfoUI, "Join", "shaking-hands", WithoutGuild},
    {SocialCategory::Invitations, "Invitations", "envelope", WithoutGuild},
};

std::vector<SocialCategoryUI> GetVisibleTabs() {
    const Guilds& guilds = *Find<Guilds>();
    std::vector<SocialCategoryUI> visible;
    std::ranges::copy_if(kTabs, std::back_inserter(visible), [&](const SocialCategoryUI& tab) {
        return tab.IsVisibleTo(guilds.CurrentGuild().has_value(), guilds.GetMyRole());
    });
    return visible;
}

// True while the guild has earned more rewards than were claimed; it drives the entry's attention
// mark and the badge on the rewards tab.
bool HasRewards() {
    const GuildRewards& rewards = *Find<GuildRewards>();
    return rewards.GetTotalRewards() > rewards.RewardsClaimed();
}

} // namespace

void GuildUI::OnCreate() {
    m_Entry.OnClicked.Subscribe(this, [this] { OpenGuildPanelClick(true); });
    m_Entry.SetAttention(HasRewards());
    m_Entry.Show();
    m_Tabs.On("chosen", this, [this](int category) {
        // A tap on the current tab is ignored, since showing the page again would repeat its
        // fetch.
        if (static_cast<SocialCategory>(category) != m_CurrentCategory)
            OpenSubCategory(static_cast<SocialCategory>(category));
    });
    Guilds& guilds = *Find<Guilds>();
    guilds.OnLoadStarted.Subscribe(this, [this] { m_IsLoadingGuild = true; });
    guilds.OnLoadCompleted.Subscribe(this, [this] {
        m_IsLoadingGuild = false;
        m_Entry.SetAttention(HasRewards());
        // A load can also finish while the window is closed. Refreshing then could show a page, so
        // just the entry's mark is updated.
        if (m_View.IsVisible())
            RefreshUI();
    });
}

bool SocialCategoryUI::IsVisibleTo(bool inGuild, GuildRole rank) const {
    // For a member, both the visibility and the rank must fit; without a guild the rank is
    // ignored. The comparison relies on the enumerators of GuildRole rising with rank.
    return inGuild ? Visibility == WithGuild && rank >= MinRole : Visibility == WithoutGuild;
}

const SocialCategoryUI* GuildUI::GetCategoryUI(SocialCategory category) {
    const auto found = std::ranges::find(kTabs, category, &SocialCategoryUI::Category);
    // The pointer leads into the constant table, so it stays valid and the caller does not own it.
    return found == std::end(kTabs) ? nullptr : found;
}

std::string GuildUI::GetGuildString(GuildString entry) {
    switch (entry) {
    case GuildString::GuildNameTooShort:
        return fmt::format("Guild name must have atleast {} characters", GuildRules::MinGuildNameLength);
    case GuildString::GuildNameInUse:
        return "Guild name is already in use";
    case GuildString::GuildNotFound:
        return "No Guild found with that name";
    case GuildString::GuildIdInvalid:
        return "Invalid Guild id";
    }
    return "";
}

void GuildUI::PlayActionSound(bool success) {
    GameAudio::PlaySound(success ? "confirm" : "error");
}

void GuildUI::EnableBlockPanel(std::string_view text) {
    Find<ProcessPanelUI>()->Show(text);
}

void GuildUI::DisableBlockPanel() {
    Find<ProcessPanelUI>()->Hide();
}

bool GuildUI::IsDoingOperation() {
    return Find<ProcessPanelUI>()->IsActive();
}

SocialCategory GuildUI::GetDefaultCategory() {
    return Find<Guilds>()->CurrentGuild() ? SocialCategory::GuildInfo : SocialCategory::NoGuildInfoUI;
}

void GuildUI::OpenGuildPanelClick(bool open) {
    m_View.SetVisible(open);
    if (open) {
        EnableBlockPanel("Loading...");
        // Set before the load ends, so that the refresh it triggers opens the default page and not
        // the tab from the last visit.
        m_CurrentCategory = GetDefaultCategory();
        // A load already under way is not started twice; its completion refreshes this window as
        // well.
        if (!m_IsLoadingGuild) {
            m_IsLoadingGuild = true;
            Find<Guilds>()->LoadCurrentGuild();
        }
    } else {
        // The dialogs are separate from the window's view, so hiding the window would leave them
        // open.
        for (const Ref<GuildPage>& page : FindAll<GuildPage>())
            page->CloseDialogsIfShown();
    }
    OnOpened.Raise(open, *this);
}

void GuildUI::RefreshUI() {
    DisableBlockPanel();
    m_Entry.SetAttention(HasRewards());
    const bool hasGuild = Find<Guilds>()->CurrentGuild().has_value();
    // A load that meets a guild left meanwhile ends without a word; the window would otherwise never load again.
    if (!hasGuild)
        m_IsLoadingGuild = false;
    // A player on the Members tab whose guild is gone is sent to NoGuildInfoUI, and one who has
    // just founded a guild goes from there to GuildInfo. Otherwise the tab rows are left as they
    // are.
    if (m_CurrentCategory == SocialCategory::GuildInfo || m_CurrentCategory == SocialCategory::NoGuildInfoUI ||
        !hasGuild)
        OpenSubCategory(GetDefaultCategory());
    else
        OnRefreshUIWhileOpen.Raise(m_CurrentCategory);
}

void GuildUI::OpenSubCategory(SocialCategory category) {
    // The two info categories stand for one place, so a request for either gives the one that fits
    // the player's present state.
    if (category == SocialCategory::GuildInfo || category == SocialCategory::NoGuildInfoUI)
        category = GetDefaultCategory();
    Log::Info("[GuildUI] OpenSubCategory: {}", EnumName(category));
    // Must be set before the rows and pages below, which compare themselves with it.
    m_CurrentCategory = category;
    const std::vector<SocialCategoryUI> tabs = GetVisibleTabs();

    std::vector<ui::Props> rows;
    for (const SocialCategoryUI& tab : tabs) {
        rows.push_back({{"category", static_cast<int>(tab.Category)},
                        {"name", EnumName(tab.Category)},
                        {"title", tab.Title},
                        {"glyph", tab.Glyph},
                        {"badge", HasRewards() && tab.Category == SocialCategory::GuildRewards ? "!" : ""},
                        {"current", tab.Category == m_CurrentCategory}});
    }
    m_Tabs.SetRows(rows);
    for (const Ref<GuildPage>& page : FindAll<GuildPage>())
        page->GetCategory() == m_CurrentCategory ? page->Show() : page->Hide();
}

/*
 * Lists the guild's members by rank and lets a leader act on one of them. A redraw rebuilds the
 * rows and m_Profiles together in the same order, so the index of a tapped row finds its profile.
 * The tap stores that member in m_Shown and fetches the player's profile; the popup opens when the
 * answer arrives. The popup's kick and rank events carry no member, so their handlers act on
 * m_Shown. Their results go through the base page's Succeeding and Failing callbacks.
 */
#include "social/guilds/screens/GuildMembersUI.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/popups/TimedPopupUI.h"
#include "foundation/text/Strings.h"
#include "session/gateway/BackendAPI.h"
#include "session/login/BackendAuthentication.h"
#include "social/guilds/Guilds.h"
#include "social/guilds/screens/GuildUI.h"
#include "social/guilds/screens/PlayerInfoPopupUI.h"

void GuildMembersUI::OnCreate() {
    m_Rows.On("chosen", this, &GuildMembersUI::ShowPlayerInfo);
    PlayerInfoPopupUI& popup = *Find<PlayerInfoPopupUI>();
    popup.OnKickClicked.Subscribe(this, &GuildMembersUI::KickPlayer);
    popup.OnRankChangeClicked.Subscribe(this, &GuildMembersUI::ChangePlayerRank);
    // On this tab the window's refresh raises an event instead of showing the page again, so
    // without this subscription a kicked member would stay listed.
    RedrawWhenRefreshed();
}

// Fills two parallel lists, the profiles and their ranks, then walks them in the order that
// PlaceByRank gives. Without a guild or its profiles the rows are empty, and without a guild the
// heading counts 0.
void GuildMembersUI::RefreshUI() {
    const Guilds& guilds = *Find<Guilds>();
    const std::optional<Guild>& guild = guilds.CurrentGuild();
    std::vector<EntityProfile> listed;
    std::vector<GuildRole> ranks;
    if (guild && guild->PlayerProfilesMap) {
        for (const auto& [entityId, profile] : *guild->PlayerProfilesMap) {
            listed.push_back(profile);
            ranks.push_back(guilds.GetRole(entityId));
        }
    }
    m_Profiles.clear();
    std::vector<ui::Props> rows;
    for (const size_t index : PlaceByRank(ranks)) {
        // The reference points into m_Profiles and may dangle after the next emplace_back, so it
        // must not outlive this pass of the loop.
        const EntityProfile& profile = m_Profiles.emplace_back(listed[index]);
        rows.push_back(
            {{"name", BackendGroups::ParseObjectString(FindObject(profile.Objects, BackendObjectNames::DisplayName))},
             {"rank", PlayerInfoPopupUI::DescribeRank(ranks[index])},
             {"marked", guilds.IsMyEntityId(profile.Entity.Id)}});
    }
    m_Rows.SetRows(rows);
    m_View.Set("heading",
               fmt::format("Guild Members {}/{}", guild ? guild->GuildMembers() : 0, GuildRules::MaxPlayers));
}

// Appends each index and rotates it from the end up to its place, which keeps the others in order.
// Ranks soldier, leader, lieutenant, leader give [0], [1,0], [1,2,0] and [3,1,2,0], so a later
// leader lands above an earlier one.
std::vector<size_t> GuildMembersUI::PlaceByRank(const std::vector<GuildRole>& ranks) {
    std::vector<size_t> rows;
    for (size_t index = 0; index < ranks.size(); ++index) {
        rows.push_back(index);
        // A single row is already placed, and begin() + 1 would then be the end, past the element
        // to be moved.
        if (rows.size() <= 1)
            continue;
        const auto place = ranks[index] == GuildRole::Leader       ? rows.begin()
                           : ranks[index] == GuildRole::Lieutenant ? rows.begin() + 1
                                                                   : rows.end() - 1;
        std::rotate(place, rows.end() - 1, rows.end());
    }
    return rows;
}

void GuildMembersUI::CloseDialogs() {
    Find<PlayerInfoPopupUI>()->Hide();
}

void GuildMembersUI::ShowPlayerInfo(int row) {
    const EntityProfile& member = m_Profiles.at(row);
    // Set before the request, because the answer and the popup's buttons read the member from
    // here.
    m_Shown = member.Entity;
    GuildUI::EnableBlockPanel("Fetching player profile...");
    Log::Info("ShowPlayerInfo: {}|{}", member.Lineage.MasterPlayerAccountId,
              Find<BackendAuthentication>()->GetPlayerId());
    Find<BackendAPI>()->GetPlayerProfile(member.Lineage.MasterPlayerAccountId, {this, &GuildMembersUI::OnGotPlayerInfo},
                                         {this, [] {
                                              GuildUI::DisableBlockPanel();
                                              Find<TimedPopupUI>()->LaunchError(Strings::AlertFailedToGetPlayerData);
                                          }});
}

void GuildMembersUI::OnGotPlayerInfo(const PlayerProfile& profile) {
    const Guilds& guilds = *Find<Guilds>();
    const bool isMine = guilds.IsMyEntityId(m_Shown.Id);
    if (isMine)
        Log::Info("[GuildMembersUI] My entity, not setting buttons");
    // The last argument is true for a leader who looks at somebody else, and false on the player's
    // own entry.
    Find<PlayerInfoPopupUI>()->Show(profile, guilds.GetRole(m_Shown.Id),
                                    !isMine && guilds.GetMyRole() == GuildRole::Leader);
    GuildUI::DisableBlockPanel();
}

void GuildMembersUI::KickPlayer() {
    GuildUI::EnableBlockPanel("Kicking player...");
    Find<Guilds>()->KickFromGuild(m_Shown,
                                  {this,
                                   [this] {
                                       Log::Info("[GuildMembersUI] OnPlayerKickSuccess");
                                       // The first call builds the callback and the second runs
                                       // it. It closes the popup through CloseDialogs, and the
                                       // window's refresh then lifts the block panel.
                                       Succeeding()();
                                   }},
                                  Failing(Strings::AlertFailed, "[GuildMembersUI] OnPlayerKickFailed: "));
}

void GuildMembersUI::ChangePlayerRank(bool promote) {
    Find<Guilds>()->ChangePlayerRole(m_Shown, promote, Succeeding(),
                                     Failing(Strings::AlertFailed, "[GuildMembersUI] OnFailedToChangeRank: "));
}

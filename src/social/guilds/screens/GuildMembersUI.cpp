#include "social/guilds/screens/GuildMembersUI.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/popups/ProcessPanelUI.h"
#include "foundation/text/Strings.h"
#include "session/gateway/BackendAPI.h"
#include "session/login/BackendAuthentication.h"
#include "social/guilds/Guilds.h"
#include "social/guilds/screens/PlayerInfoPopupUI.h"
#include "social/profile/ProfileBaseUI.h"

void GuildMembersUI::OnCreate() {
    m_Rows.On("chosen", this, &GuildMembersUI::FetchPlayerInfo);
    PlayerInfoPopupUI& popup = *Find<PlayerInfoPopupUI>();
    popup.OnKickClicked.Subscribe(this, &GuildMembersUI::KickPlayer);
    popup.OnRankChangeClicked.Subscribe(this, &GuildMembersUI::ChangePlayerRank);
}

void GuildMembersUI::RefreshUI() {
    m_Members = PlaceByRank(Find<Guilds>()->CurrentGuild().value().Members);
    std::vector<ui::Props> rows;
    for (const GuildMember& member : m_Members) {
        rows.push_back(ProfileBaseUI::Describe(member.DisplayName, member.AvatarUrl)
                           .Set("rank", PlayerInfoPopupUI::DescribeRank(member.Role))
                           .Set("marked", Find<BackendAuthentication>()->IsMe(member.BackendId)));
    }
    m_Rows.SetRows(rows);
    m_View.Set("heading", fmt::format("Guild Members {}/{}", rows.size(), GuildRules::MaxPlayers));
}

std::vector<GuildMember> GuildMembersUI::PlaceByRank(const std::vector<GuildMember>& joined) {
    std::vector<GuildMember> rows;
    for (const GuildMember& member : joined) {
        rows.push_back(member);
        if (rows.size() <= 1)
            continue;
        const auto place = member.Role == GuildRole::Leader       ? rows.begin()
                           : member.Role == GuildRole::Lieutenant ? rows.begin() + 1
                                                                  : rows.end() - 1;
        std::rotate(place, rows.end() - 1, rows.end());
    }
    return rows;
}

void GuildMembersUI::CloseDialogs() {
    Find<PlayerInfoPopupUI>()->Hide();
}

void GuildMembersUI::FetchPlayerInfo(int index) {
    BeginOperation("Fetching player profile...");
    Log::Info("ShowPlayerInfo: {}|{}", m_Members.at(index).BackendId, Find<BackendAuthentication>()->GetPlayerId());
    Find<BackendAPI>()->GetPlayerProfile(
        m_Members.at(index).BackendId, {this, &GuildMembersUI::ShowPlayerInfo},
        Failing(Strings::AlertFailedToGetPlayerData, "[GuildMembersUI] ShowPlayerInfo: "));
}

void GuildMembersUI::ShowPlayerInfo(const PlayerProfile& profile) {
    const Guilds& guilds = *Find<Guilds>();
    const bool canManage =
        guilds.GetMyRole() >= GuildRules::kManagingRole && !Find<BackendAuthentication>()->IsMe(profile.BackendId);
    Find<ProcessPanelUI>()->Hide();
    if (Find<BackendAuthentication>()->IsMe(profile.BackendId))
        Log::Info("[GuildMembersUI] My entity, not setting buttons");
    Find<PlayerInfoPopupUI>()->Show(profile, guilds.GetRole(profile.BackendId), canManage);
}

void GuildMembersUI::KickPlayer(const std::string& playerId) {
    BeginOperation("Kicking player...");
    const Callback<> succeeding = Succeeding();
    Find<Guilds>()->KickFromGuild(playerId,
                                  {this,
                                   [succeeding] {
                                       Log::Info("[GuildMembersUI] OnPlayerKickSuccess");
                                       succeeding();
                                   }},
                                  Failing(Strings::AlertFailed, "[GuildMembersUI] OnPlayerKickFailed: "));
}

void GuildMembersUI::ChangePlayerRank(const std::string& playerId, bool promote) {
    Find<Guilds>()->ChangePlayerRole(playerId, promote, Succeeding(),
                                     Failing(Strings::AlertFailed, "[GuildMembersUI] OnFailedToChangeRank: "));
}

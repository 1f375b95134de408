#pragma once

#include "contract/social/Guild.h"
#include "social/guilds/screens/GuildPage.h"

struct PlayerProfile;

/// The guild's members, leaders gathered at the top. A tap opens the popup in which a leader kicks, promotes or demotes
/// one.
class GuildMembersUI : public GuildPage {
public:
    GuildMembersUI() : GuildPage(SocialCategory::GuildMembers, "GuildMembersUI.qml") {}

    /// The rows in the order they take when each member's row is added last and then moved by rank: a leader's
    /// to the top, a lieutenant's to the second place, a soldier's left at the bottom.
    static std::vector<GuildMember> PlaceByRank(const std::vector<GuildMember>& joined);

private:
    void OnCreate() override;
    void RefreshUI() override;
    void CloseDialogs() override;
    void FetchPlayerInfo(int index);
    void ShowPlayerInfo(const PlayerProfile& profile);
    void KickPlayer(const std::string& playerId);
    void ChangePlayerRank(const std::string& playerId, bool promote);

    ui::List m_Rows{m_View, "members"};
    std::vector<GuildMember> m_Members;
};

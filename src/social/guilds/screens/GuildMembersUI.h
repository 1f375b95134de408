#pragma once

#include "contract/social/Groups.h"
#include "contract/social/GuildRules.h"
#include "social/guilds/screens/GuildPage.h"

struct PlayerProfile;

/// The guild's members, leaders gathered at the top. A tap opens the popup in which a leader kicks, promotes or demotes
/// one.
class GuildMembersUI : public GuildPage {
public:
    GuildMembersUI() : GuildPage(SocialCategory::GuildMembers, "GuildMembersUI.qml") {}

    /// The order of the rows when each row is added last and then moved by rank: a leader's to the top, a
    /// lieutenant's to the second place, a soldier's left at the bottom. Gives the positions in `ranks`.
    static std::vector<size_t> PlaceByRank(const std::vector<GuildRole>& ranks);

private:
    void OnCreate() override;
    void RefreshUI() override;
    void CloseDialogs() override;
    void ShowPlayerInfo(int row);
    void OnGotPlayerInfo(const PlayerProfile& profile);
    void KickPlayer();
    void ChangePlayerRank(bool promote);

    ui::List m_Rows{m_View, "members"};
    /// In the order of the rows.
    std::vector<EntityProfile> m_Profiles;
    /// The member whose popup is open.
    EntityKey m_Shown;
};

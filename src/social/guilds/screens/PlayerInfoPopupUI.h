#pragma once

#include "contract/social/GuildRules.h"
#include "foundation/popups/ModalDialog.h"

struct PlayerProfile;

/// One member of the guild, with what a leader can do to them.
class PlayerInfoPopupUI : public ModalDialog {
public:
    Event<> OnKickClicked;
    /// True for a promotion.
    Event<bool> OnRankChangeClicked;

    PlayerInfoPopupUI() : ModalDialog("social/guilds/screens/PlayerInfoPopupUI.qml") {}

    /// The buttons show only for a leader's look at another member: a kick for anyone, a promotion below the
    /// leaders' rank, a demotion for a lieutenant.
    void Show(const PlayerProfile& profile, GuildRole role, bool canManage);
    /// The rank's `name` and `icon`.
    static ui::Props DescribeRank(GuildRole role);

private:
    void OnCreate() override;

    ui::Button m_Kick{m_View, "kick"};
    ui::Button m_Promote{m_View, "promote"};
    ui::Button m_Demote{m_View, "demote"};
};

#pragma once

#include "contract/social/GuildRules.h"
#include "foundation/popups/ModalDialog.h"

struct PlayerProfile;

/// One member of the guild, with what a leader can do to them.
class PlayerInfoPopupUI : public ModalDialog {
public:
    /// With the member's id.
    Event<const std::string&> OnKickClicked;
    /// With the member's id, and true for a promotion.
    Event<const std::string&, bool> OnRankChangeClicked;

    PlayerInfoPopupUI() : ModalDialog("social/guilds/screens/PlayerInfoPopupUI.qml") {}

    void Show(const PlayerProfile& profile, GuildRole role, bool canManage);
    /// The rank's `name` and `icon`.
    static ui::Props DescribeRank(GuildRole role);

private:
    void OnCreate() override;

    ui::Button m_Kick{m_View, "kick"};
    ui::Button m_Promote{m_View, "promote"};
    ui::Button m_Demote{m_View, "demote"};
    std::string m_PlayerId;
};

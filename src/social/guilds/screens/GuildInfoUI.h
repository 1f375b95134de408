#pragma once

#include "contract/social/GuildRules.h"
#include "social/guilds/screens/GuildPage.h"

/// A member's first page: the guild's facts and message, and the ways to rename it, invite to it and leave it.
class GuildInfoUI : public GuildPage {
public:
    static constexpr int MessageMaxLength = GuildRules::MessageMaxLength;

    GuildInfoUI() : GuildPage(SocialCategory::GuildInfo, "GuildInfoUI.qml") {}

private:
    void OnCreate() override;
    void RefreshUI() override;
    void AskToRename();
    void Rename(const std::string& name);
    void AskToInvite();
    void SendInvitation(const std::string& playerName);
    void AskForMessage();
    void EditMessage(const std::string& message);
    void AskToLeave();
    void LeaveGuild();

    ui::Button m_Rename{m_View, "renameGuild"};
    ui::Button m_Invite{m_View, "invitePlayer"};
    ui::Button m_EditMessage{m_View, "editMessage"};
    ui::Button m_Leave{m_View, "leaveGuild"};
};

/*
 * Shows the player's guild and runs its four actions: renaming, inviting, editing the message and
 * leaving. Each button opens a prompt or a confirmation, whose answer comes to a second method
 * that checks it and calls Guilds. Renaming and leaving put up a block panel and continue in
 * callbacks, while an invitation or a message closes the dialogs at once. RefreshUI draws
 * everything from the record in Guilds and fits the buttons to the player's role.
 */
#include "social/guilds/screens/GuildInfoUI.h"

#include "contract/GameConfigurations.h"
#include "engine/text/Text.h"
#include "foundation/popups/ConfirmationUI.h"
#include "foundation/popups/TimedPopupUI.h"
#include "foundation/text/Strings.h"
#include "social/guilds/Guilds.h"
#include "social/guilds/screens/GuildUI.h"
#include "social/widgets/TextPromptUI.h"

using namespace GuildRules;

namespace {

// Needs a guild: `value()` throws without one. The reference is good until the record is replaced
// or reset, so fetch it anew after a request.
const Guild& GetGuild() {
    return Find<Guilds>()->CurrentGuild().value();
}

void Refuse(std::string_view text) {
    Find<TimedPopupUI>()->LaunchError(text);
}

} // namespace

void GuildInfoUI::OnCreate() {
    m_Rename.OnClicked.Subscribe(this, &GuildInfoUI::AskToRename);
    m_Invite.OnClicked.Subscribe(this, &GuildInfoUI::AskToInvite);
    m_EditMessage.OnClicked.Subscribe(this, &GuildInfoUI::AskForMessage);
    m_Leave.OnClicked.Subscribe(this, &GuildInfoUI::AskToLeave);
}

void GuildInfoUI::RefreshUI() {
    // Has to come before GetGuild. Without a guild this page has nothing to show, so GuildUI
    // refreshes instead.
    if (!Find<Guilds>()->CurrentGuild())
        return Find<GuildUI>()->RefreshUI();
    const Guild& guild = GetGuild();
    m_View.Set({{"guildId", "ID: " + guild.GroupId},
                {"name", guild.GuildName},
                {"members", fmt::format("{}/{}", guild.GuildMembers(), MaxPlayers)},
                {"experience", guild.GuildExperience},
                {"leader", guild.GetLeaderName()},
                {"message", guild.GuildMessage.value_or("Leader can set a message for the guild")},
                {"hasMessage", guild.GuildMessage.has_value()}});
    // The comparisons rest on the order of the values in GuildRole. Until the members are listed
    // the role reads as Soldier, so the buttons can change once a load completes.
    const GuildRole role = Find<Guilds>()->GetMyRole();
    m_Rename.SetVisible(role >= kManagingRole);
    m_EditMessage.SetVisible(role >= kManagingRole);
    m_Invite.SetVisible(role >= kRecruitingRole);
}

void GuildInfoUI::AskToRename() {
    Find<TextPromptUI>()->Open({.Title = "Rename Guild",
                                .Note = "What name shall your banner bear?",
                                .Placeholder = GetGuild().GuildName,
                                .Action = "Rename",
                                .Price = GuildCreationPriceHC,
                                .MaxLength = MaxGuildNameLength},
                               {this, &GuildInfoUI::Rename});
}

void GuildInfoUI::Rename(const std::string& name) {
    // Checked before the block panel goes up, so that a refused name does not leave it standing.
    if (!CanBuyName(name))
        return;
    GuildUI::EnableBlockPanel("Updating guild...");
    // ChangeGuildName calls its success callback after the service has accepted the name, so what
    // Paying adds does not run for a failed rename.
    Find<Guilds>()->ChangeGuildName(name, Paying(Succeeding()),
                                    Failing(Strings::AlertFailed, "[GuildInfoUI] OnGuildNameChangeFailed: ", false));
}

void GuildInfoUI::AskToInvite() {
    Find<TextPromptUI>()->Open({.Title = "Invite Player",
                                .Note = "Who should get an invitation?",
                                .Placeholder = "Player name",
                                .Action = "Invite",
                                .MaxLength = GameConfigurations::MaxNameLength},
                               {this, &GuildInfoUI::SendInvitation});
}

void GuildInfoUI::SendInvitation(const std::string& playerName) {
    // The prompt was given a greatest length but no least one, so short names are caught here.
    if (Text::Length(playerName) < GameConfigurations::MinNameLength)
        return Refuse(Strings::AlertMessageTooShort);
    // Played when the request is sent: InvitePlayer reports nothing back, so the sound does not
    // mean that the player was found.
    GuildUI::PlayActionSound(true);
    Find<Guilds>()->InvitePlayer(playerName);
    CloseDialogs();
}

void GuildInfoUI::AskForMessage() {
    // Passes the current message as the text to edit, while AskToRename gives the old name as a
    // placeholder.
    Find<TextPromptUI>()->Open({.Title = "Guild Message",
                                .Note = "Every member will see it",
                                .Placeholder = "Message",
                                .Action = "Save",
                                .Text = GetGuild().GuildMessage.value_or("")},
                               {this, &GuildInfoUI::EditMessage});
}

void GuildInfoUI::EditMessage(const std::string& message) {
    // The prompt has no length limit for messages, so this is where it is kept. A refusal returns
    // before the dialogs close; an empty message passes.
    if (Text::Length(message) > MessageMaxLength)
        return Refuse(fmt::format("Max length is {} characters", MessageMaxLength));
    Find<Guilds>()->EditGuildMessage(message);
    CloseDialogs();
    // EditGuildMessage has already changed the record, so the new text shows without a load.
    RefreshUI();
}

void GuildInfoUI::AskToLeave() {
    Find<ConfirmationUI>()->Open("Leave the guild", "Are you sure you want to leave the guild?",
                                 {this, &GuildInfoUI::LeaveGuild});
}

void GuildInfoUI::LeaveGuild() {
    const Guilds& guilds = *Find<Guilds>();
    // A guild with other members must keep a leader. The one leader of five members is refused;
    // one of two leaders may go, and so may a leader who is alone, whose leaving deletes the
    // guild.
    if (guilds.GetLeaderAmount() <= 1 && guilds.GetMyRole() == GuildRole::Leader && GetGuild().GuildMembers() > 1)
        return Refuse("Promote someone to leader before leaving!");
    GuildUI::EnableBlockPanel("Leaving guild...");
    Find<Guilds>()->LeaveGuild(Succeeding(),
                               Failing(Strings::AlertFailed, "[GuildInfoUI] OnFailedToLeaveGuild: ", false));
}

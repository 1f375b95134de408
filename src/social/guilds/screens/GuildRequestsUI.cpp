/*
 * Runs the pages of invitations and applications on one shared flow: fetch, list, then delete or
 * confirm and accept. The base class keeps the fetched requests in row order and drives the view,
 * while the two subclasses turn server data into requests and send the matching guild calls. Row
 * events carry an index into m_Requests, so the list and the rows must change together. The
 * invitation page also loads a summary of the inviting guild into its open confirmation.
 */
#include "social/guilds/screens/GuildRequestsUI.h"

#include "engine/core/Log.h"
#include "foundation/popups/ConfirmationUI.h"
#include "foundation/text/Strings.h"
#include "social/guilds/Guilds.h"
#include "social/guilds/screens/GuildUI.h"
#include "social/widgets/AgeTexts.h"

namespace {

constexpr const char* kUnknown = "??";

/// The guild's experience is not known here.
void ShowGuildData(std::string_view name, std::string_view members = kUnknown) {
    Find<ConfirmationUI>()->SetGuildData(name, fmt::format("{}/{}", members, GuildRules::MaxPlayers), kUnknown);
}

} // namespace

void GuildRequestsUI::OnCreate() {
    // OpenConfirmation is virtual, so a tapped invitation takes the override that adds the guild's
    // summary.
    m_Rows.On("chosen", this, [this](int index) { OpenConfirmation(m_Requests.at(index)); });
    m_Rows.On("deleted", this, &GuildRequestsUI::DeleteRow);
}

void GuildRequestsUI::RefreshUI() {
    m_View.Set("status", "");
    // Both answers lift this panel: onFetched directly, onFailed through Failing.
    GuildUI::EnableBlockPanel(m_Texts.Loading);
    const auto onFetched = [this](const Requests& open) {
        GuildUI::DisableBlockPanel();
        // An empty list clears the rows too: rows of requests no longer open would offer accepts that can only fail.
        m_Requests = open;
        ShowRows(open.empty() ? m_Texts.Empty : "");
    };
    const auto onFailed = [this](const BackendError& error) {
        // Failing returns a callback, which is run at once with this error. The toast is joined by
        // a status text that stays on the page, and the rows of an earlier fetch remain with their
        // requests.
        Failing(Strings::AlertFailed, m_Texts.LoadFailedLog)(error);
        m_View.Set("status", m_Texts.LoadFailed);
    };
    Fetch({this, onFetched}, {this, onFailed});
}

void GuildRequestsUI::ShowRows(std::string_view status) {
    std::vector<ui::Props> rows;
    for (const Request& request : m_Requests)
        rows.push_back({{"name", request.Name}, {"expires", request.Expires}});
    m_Rows.SetRows(rows);
    m_View.Set("status", status);
}

void GuildRequestsUI::DeleteRow(int index) {
    // Must precede the erase, which would shift the next request into this slot. The row goes at
    // once, without waiting for the server's answer.
    Delete(m_Requests.at(index));
    m_Requests.erase(m_Requests.begin() + index);
    // Sends the rows again so that their indices match: after row 1 of 3 is deleted, the former
    // row 2 answers to index 1.
    ShowRows("");
}

void GuildRequestsUI::OpenConfirmation(const Request& request) {
    // Copies the request, because the reference points into m_Requests, which a deletion or a new
    // fetch can change while the question is open.
    const auto accept = [this, request] {
        GuildUI::EnableBlockPanel(m_Texts.Accepting);
        const ErrorCallback failing = Failing(m_Texts.AcceptFailed, "[InvitationsUI] OnFailedToJoinGuild: ");
        Accept(request, Succeeding(), {this, [this, failing](const BackendError& error) {
                                           failing(error);
                                           // Failing leaves dialogs open, so the confirmation is
                                           // closed here; on success Succeeding closes it.
                                           CloseDialogs();
                                       }});
    };
    Find<ConfirmationUI>()->Open(m_Texts.Title, m_Texts.Question, {this, accept});
}

// Texts holds bare pointers, so whatever is passed here must live as long as the page, as string
// literals do.
InvitationsUI::InvitationsUI()
    : GuildRequestsUI(SocialCategory::Invitations,
                      {.Loading = "Fetching invitations...",
                       .Empty = "No invitations found",
                       .LoadFailed = "Fetching invitations failed",
                       .LoadFailedLog = "[InvitationsUI] OnGetMembershipOpportunitiesFailed: ",
                       .Title = "Accept Invitation",
                       .Question = "Are you sure you want to join the guild?",
                       .Accepting = "Joining guild...",
                       .AcceptFailed = Strings::AlertFailed}) {}

void InvitationsUI::Fetch(Callback<const Requests&> onRequests, ErrorCallback onFailed) {
    Find<Guilds>()->GetMembershipOpportunities(
        {this,
         [onRequests](const MembershipOpportunities& open) {
             Requests rows;
             for (const GroupInvitation& invitation : open.Invitations) {
                 // The group's id serves as the row's name too. The guild's real name is fetched
                 // later, when the confirmation opens.
                 rows.push_back({invitation.Group.Id, invitation.InvitedEntity, invitation.Group.Id,
                                 AgeTexts::GetExpirationString(invitation.Expires)});
             }
             onRequests(rows);
         }},
        onFailed);
}

void InvitationsUI::Accept(const Request& request, Callback<> onDone, ErrorCallback onFailed) {
    Find<Guilds>()->AcceptGuildInvitation(request.GroupId, onDone, onFailed);
}

void InvitationsUI::Delete(const Request& request) {
    Find<Guilds>()->DeleteInvitation(request.GroupId);
}

void InvitationsUI::OpenConfirmation(const Request& request) {
    // The question is opened first and then filled with a placeholder, which the answer below
    // replaces.
    GuildRequestsUI::OpenConfirmation(request);
    ShowGuildData("Loading...");
    // An answer after the question has been closed changes nothing.
    const auto showSummary = [](const GuildBaseData& guild) {
        if (Find<ConfirmationUI>()->IsShown())
            ShowGuildData(guild.GuildName, std::to_string(guild.GuildMembers));
    };
    // Puts the error text where the guild's name would stand, with the member count unknown. The
    // question itself stays open.
    const auto showFailure = [] {
        if (Find<ConfirmationUI>()->IsShown())
            ShowGuildData(Strings::AlertFailed);
    };
    // Replacing the owner drops the callbacks of the previous confirmation, and must happen before
    // the new request takes the pointer. If invitation A is closed and B opened, A's late answer
    // would otherwise pass the IsShown check and appear under B.
    Tracked* const owner = &m_Summary.emplace();
    Find<Guilds>()->GetGuildBaseData(request.GroupId, {owner, showSummary}, {owner, showFailure});
}

ApplicationsUI::ApplicationsUI()
    : GuildRequestsUI(SocialCategory::Applications,
                      {.Loading = "Fetching application...",
                       .Empty = "No applications found",
                       .LoadFailed = "Fetching applications failed",
                       .LoadFailedLog = "[InvitationsUI] OnFailedToGetApplications: ",
                       .Title = "Accept Application",
                       .Question = "Are you sure you want to allow the player to join your guild?",
                       .Accepting = "Accepting application...",
                       .AcceptFailed = Strings::AlertFailedToAccept}) {}

void ApplicationsUI::Fetch(Callback<const Requests&> onRequests, ErrorCallback onFailed) {
    Find<Guilds>()->GetApplications(
        {this,
         [onRequests](const std::vector<GroupApplication>& applications) {
             Requests rows;
             // Here the row is named by the applicant's entity id, and the expiry is left blank.
             // The entity is kept because accepting and deleting an application need it beside the
             // group id.
             for (const GroupApplication& application : applications)
                 rows.push_back({application.Group.Id, application.Entity, application.Entity.Id, ""});
             onRequests(rows);
         }},
        onFailed);
}

void ApplicationsUI::Accept(const Request& request, Callback<> onDone, ErrorCallback onFailed) {
    Find<Guilds>()->AcceptGuildApplication(request.GroupId, request.Entity, onDone, onFailed);
}

void ApplicationsUI::Delete(const Request& request) {
    Find<Guilds>()->DeleteApplication(request.GroupId, request.Entity);
}

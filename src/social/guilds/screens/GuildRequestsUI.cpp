#include "social/guilds/screens/GuildRequestsUI.h"

#include "engine/core/Log.h"
#include "foundation/popups/ConfirmationUI.h"
#include "foundation/popups/ProcessPanelUI.h"
#include "foundation/text/Strings.h"
#include "social/guilds/Guilds.h"
#include "social/widgets/AgeTexts.h"

namespace {

constexpr const char* kUnknown = "??";

/// The guild's experience is not known here.
void ShowGuildData(std::string_view name, std::string_view members = kUnknown) {
    Find<ConfirmationUI>()->SetGuildData(name, fmt::format("{}/{}", members, GuildRules::MaxPlayers), kUnknown);
}

} // namespace

void GuildRequestsUI::OnCreate() {
    m_Rows.On("chosen", this, [this](int index) { OpenConfirmation(m_Requests.at(index).SenderId); });
    m_Rows.On("deleted", this, &GuildRequestsUI::DeleteRow);
}

void GuildRequestsUI::RefreshUI() {
    m_Requests.clear();
    ShowRows({});
    BeginOperation(m_Texts.Loading);
    const auto onFetched = [this](const GuildRequests& open) {
        Find<ProcessPanelUI>()->Hide();
        m_Requests = open.Requests;
        ShowRows(m_Texts.Empty);
    };
    const auto onFailed = [this](const BackendError& error) {
        Failing(Strings::AlertFailed, m_Texts.LoadFailedLog)(error);
        ShowRows(m_Texts.LoadFailed);
    };
    Fetch({this, onFetched}, {this, onFailed});
}

void GuildRequestsUI::ShowRows(std::string_view statusWhenEmpty) {
    std::vector<ui::Props> rows;
    for (const GuildRequest& request : m_Requests) {
        rows.push_back({{"name", request.SenderId}, {"expires", AgeTexts::GetExpirationString(request.Expires)}});
    }
    m_Rows.SetRows(rows);
    m_View.Set("status", rows.empty() ? statusWhenEmpty : "");
}

void GuildRequestsUI::DeleteRow(int index) {
    Delete(m_Requests.at(index).SenderId);
    m_Requests.erase(m_Requests.begin() + index);
    ShowRows(m_Texts.Empty);
}

void GuildRequestsUI::OpenConfirmation(const std::string& senderId) {
    const auto accept = [this, senderId] {
        CloseDialogs();
        BeginOperation(m_Texts.Accepting);
        Accept(senderId, Succeeding(), Failing(m_Texts.AcceptFailed, "[InvitationsUI] OnFailedToJoinGuild: "));
    };
    Find<ConfirmationUI>()->Open(m_Texts.Title, m_Texts.Question, {this, accept});
}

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

void InvitationsUI::Fetch(Callback<const GuildRequests&> onRequests, ErrorCallback onFailed) {
    BackendGroups::FetchInvitations(onRequests, onFailed);
}

void InvitationsUI::Accept(const std::string& groupId, Callback<> onDone, ErrorCallback onFailed) {
    Find<Guilds>()->AcceptGuildInvitation(groupId, onDone, onFailed);
}

void InvitationsUI::Delete(const std::string& groupId) {
    BackendGroups::DeleteInvitation(groupId);
}

void InvitationsUI::OpenConfirmation(const std::string& groupId) {
    GuildRequestsUI::OpenConfirmation(groupId);
    ShowGuildData("Loading...");
    const auto showSummary = [](const GuildBaseData& guild) {
        Log::Info("[Guilds] Fetched group by Id");
        ShowGuildData(guild.GuildName, std::to_string(guild.GuildMembers));
    };
    Tracked* const owner = &m_Summary.emplace();
    BackendGroups::FetchGroupById(groupId, {owner, showSummary}, {owner, [] { ShowGuildData(Strings::AlertFailed); }});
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

void ApplicationsUI::Fetch(Callback<const GuildRequests&> onRequests, ErrorCallback onFailed) {
    BackendGroups::FetchReceivedApplications(onRequests, onFailed);
}

void ApplicationsUI::Accept(const std::string& playerId, Callback<> onDone, ErrorCallback onFailed) {
    Find<Guilds>()->AcceptGuildApplication(playerId, onDone, onFailed);
}

void ApplicationsUI::Delete(const std::string& playerId) {
    BackendGroups::DeleteApplication(playerId);
}

#include "social/guilds/BackendGroups.h"

#include "session/gateway/BackendAPI.h"

#include <nlohmann/json.hpp>

namespace BackendGroups {
namespace {

using namespace GuildOperations;

BackendAPI& Api() {
    return *Find<BackendAPI>();
}

/// A counted call, so that the server has heard of every gem that the player has earned before it takes the price.
void BuyName(const char* function, const std::string& name, GuildCallback onGuild, ErrorCallback onFailed) {
    Api().CallQuietly(function, {{"Name", name}}, Api().Parsing(std::move(onGuild), onFailed), onFailed);
}

} // namespace

void FetchPlayerGuild(GuildCallback onGuild, ErrorCallback onFailed) {
    Api().Read(GetOwn, {}, std::move(onGuild), std::move(onFailed));
}

void FetchGroupById(const std::string& groupId, Callback<const GuildBaseData&> onFound, ErrorCallback onFailed) {
    Api().Read(GetSummary, {{"GroupId", groupId}}, std::move(onFound), std::move(onFailed));
}

void FetchRanking(Callback<const GuildRanking&> onRanking, ErrorCallback onFailed) {
    Api().Read(GetRanking, {}, std::move(onRanking), std::move(onFailed));
}

void CreateGuild(const std::string& name, GuildCallback onGuild, ErrorCallback onFailed) {
    BuyName(Create, name, std::move(onGuild), std::move(onFailed));
}

void EditGroupName(const std::string& name, GuildCallback onGuild, ErrorCallback onFailed) {
    BuyName(Rename, name, std::move(onGuild), std::move(onFailed));
}

void SetMessage(const std::string& message, GuildCallback onGuild, ErrorCallback onFailed) {
    Api().Read(GuildOperations::SetMessage, {{"Message", message}}, std::move(onGuild), std::move(onFailed));
}

void Leave(GuildCallback onGuild, ErrorCallback onFailed) {
    Api().Read(GuildOperations::Leave, {}, std::move(onGuild), std::move(onFailed));
}

void KickMember(const std::string& playerId, GuildCallback onGuild, ErrorCallback onFailed) {
    Api().Read(Kick, {{"BackendId", playerId}}, std::move(onGuild), std::move(onFailed));
}

void ChangePlayerRole(const std::string& playerId, GuildRole role, GuildCallback onGuild, ErrorCallback onFailed) {
    Api().Read(ChangeRole, {{"BackendId", playerId}, {"Role", role}}, std::move(onGuild), std::move(onFailed));
}

void InviteToGroup(const std::string& displayName, AnswerCallback onSent, ErrorCallback onFailed) {
    Api().CallDirect(Invite, {{"DisplayName", displayName}}, std::move(onSent), std::move(onFailed));
}

void FetchInvitations(Callback<const GuildRequests&> onRequests, ErrorCallback onFailed) {
    Api().Read(GetInvitations, {}, std::move(onRequests), std::move(onFailed));
}

void AcceptInvitation(const std::string& groupId, GuildCallback onGuild, ErrorCallback onFailed) {
    Api().Read(GuildOperations::AcceptInvitation, {{"GroupId", groupId}}, std::move(onGuild), std::move(onFailed));
}

void DeleteInvitation(const std::string& groupId) {
    Api().CallDirect(GuildOperations::DeleteInvitation, {{"GroupId", groupId}});
}

void ApplyToGroup(const std::string& guildName, AnswerCallback onSent, ErrorCallback onFailed) {
    Api().CallDirect(Apply, {{"Name", guildName}}, std::move(onSent), std::move(onFailed));
}

void FetchReceivedApplications(Callback<const GuildRequests&> onRequests, ErrorCallback onFailed) {
    Api().Read(GetApplications, {}, std::move(onRequests), std::move(onFailed));
}

void AcceptApplication(const std::string& playerId, GuildCallback onGuild, ErrorCallback onFailed) {
    Api().Read(GuildOperations::AcceptApplication, {{"BackendId", playerId}}, std::move(onGuild), std::move(onFailed));
}

void DeleteApplication(const std::string& playerId) {
    Api().CallDirect(GuildOperations::DeleteApplication, {{"BackendId", playerId}});
}

} // namespace BackendGroups

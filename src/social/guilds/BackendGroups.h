#pragma once

#include "contract/social/Guild.h"
#include "session/gateway/CloudAnswer.h"

using GuildCallback = Callback<const Guild&>;

/// The server's guild calls. Each ends, on a later frame, in one of its callbacks. A change answers with the caller's
/// guild as it then is, read in the same transaction.
namespace BackendGroups {

void FetchPlayerGuild(GuildCallback onGuild, ErrorCallback onFailed);
void FetchGroupById(const std::string& groupId, Callback<const GuildBaseData&> onFound, ErrorCallback onFailed);
void FetchRanking(Callback<const GuildRanking&> onRanking, ErrorCallback onFailed);

// The server takes the price of these two.
void CreateGuild(const std::string& name, GuildCallback onGuild, ErrorCallback onFailed);
void EditGroupName(const std::string& name, GuildCallback onGuild, ErrorCallback onFailed);

void SetMessage(const std::string& message, GuildCallback onGuild, ErrorCallback onFailed);
/// The last member to leave deletes the guild.
void Leave(GuildCallback onGuild, ErrorCallback onFailed);
void KickMember(const std::string& playerId, GuildCallback onGuild, ErrorCallback onFailed);
void ChangePlayerRole(const std::string& playerId, GuildRole role, GuildCallback onGuild, ErrorCallback onFailed);

void InviteToGroup(const std::string& displayName, AnswerCallback onSent, ErrorCallback onFailed);
void FetchInvitations(Callback<const GuildRequests&> onRequests, ErrorCallback onFailed);
void AcceptInvitation(const std::string& groupId, GuildCallback onGuild, ErrorCallback onFailed);
void DeleteInvitation(const std::string& groupId);

void ApplyToGroup(const std::string& guildName, AnswerCallback onSent, ErrorCallback onFailed);
void FetchReceivedApplications(Callback<const GuildRequests&> onRequests, ErrorCallback onFailed);
void AcceptApplication(const std::string& playerId, GuildCallback onGuild, ErrorCallback onFailed);
void DeleteApplication(const std::string& playerId);

} // namespace BackendGroups

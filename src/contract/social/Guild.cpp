/*
 * Answers questions about a guild by searching its member list, and gives the guild records their
 * JSON form.
 */
#include "contract/social/Guild.h"

#include <nlohmann/json.hpp>

#include <algorithm>

DEFINE_JSON_RECORD(GuildMember, BackendId, DisplayName, AvatarUrl, Role);
DEFINE_JSON_RECORD(Guild, GroupId, GuildName, GuildMessage, GuildExperience, Members);
DEFINE_JSON_RECORD(GuildBaseData, GroupId, GuildName, GuildMembers, GuildExperience);
DEFINE_JSON_RECORD(GuildRanking, Guilds);
DEFINE_JSON_RECORD(GuildRequest, SenderId, SenderName, Expires);
DEFINE_JSON_RECORD(GuildRequests, Requests);

// The pointer leads into Members, so it holds only until that list changes; null for a stranger.
const GuildMember* Guild::FindMember(std::string_view backendId) const {
    const auto found = std::ranges::find(Members, backendId, &GuildMember::BackendId);
    return found == Members.end() ? nullptr : &*found;
}

int Guild::GetLeaderAmount() const {
    return static_cast<int>(std::ranges::count(Members, GuildRole::Leader, &GuildMember::Role));
}

std::string Guild::GetLeaderName() const {
    const auto leader = std::ranges::find(Members, GuildRole::Leader, &GuildMember::Role);
    return leader == Members.end() ? "" : leader->DisplayName;
}

// With one leader and two soldiers this is true for the leader alone; with a second leader, or a
// guild of one, it is false for everybody.
bool Guild::NeedsAsLeader(std::string_view backendId) const {
    const GuildMember* member = FindMember(backendId);
    return member && member->Role == GuildRole::Leader && GetLeaderAmount() == 1 && GuildMembers() > 1;
}

#pragma once

#include "contract/JsonRecord.h"
#include "contract/social/GuildRules.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// One player of a guild.
struct GuildMember {
    std::string BackendId;
    std::string DisplayName;
    std::string AvatarUrl;
    GuildRole Role = GuildRole::Soldier;
};
DECLARE_JSON_RECORD(GuildMember);

/// A guild as its members see it. A player in no guild is answered one without a `GroupId`.
struct Guild {
    std::string GroupId;
    std::string GuildName;
    std::string GuildMessage;
    int GuildExperience = 0;
    /// In the order in which they joined.
    std::vector<GuildMember> Members;

    int GuildMembers() const { return static_cast<int>(Members.size()); }
    const GuildMember* FindMember(std::string_view backendId) const;
    int GetLeaderAmount() const;
    /// Of several leaders, the one who joined first.
    std::string GetLeaderName() const;
    /// Whether the player's leaving would leave other members without a leader.
    bool NeedsAsLeader(std::string_view backendId) const;
};
DECLARE_JSON_RECORD(Guild);

/// What anybody may know of a guild.
struct GuildBaseData {
    std::string GroupId;
    std::string GuildName;
    int GuildMembers = 0;
    int GuildExperience = 0;
};
DECLARE_JSON_RECORD(GuildBaseData);

/// The most experienced guilds, best first.
struct GuildRanking {
    std::vector<GuildBaseData> Guilds;
};
DECLARE_JSON_RECORD(GuildRanking);

/// An invitation, which names the guild that sent it, or an application, which names the player.
struct GuildRequest {
    std::string SenderId;
    std::string SenderName;
    std::int64_t Expires = 0;
};
DECLARE_JSON_RECORD(GuildRequest);

/// Open requests, oldest first.
struct GuildRequests {
    std::vector<GuildRequest> Requests;
};
DECLARE_JSON_RECORD(GuildRequests);

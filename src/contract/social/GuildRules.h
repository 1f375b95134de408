#pragma once

#include <string_view>

/// A member's rank; ranks compare by value.
enum class GuildRole { Soldier = 0, Lieutenant = 1, Leader = 2 };

/// The limits and rights that the guild screens show and the server enforces.
namespace GuildRules {

inline constexpr int MaxPlayers = 20;
inline constexpr int MinGuildNameLength = 3;
inline constexpr int MaxGuildNameLength = 24;
inline constexpr int MessageMaxLength = 60;
/// In gems, for founding a guild and for renaming one.
inline constexpr int GuildCreationPriceHC = 250;
/// A guild earns a reward for each this much experience.
inline constexpr int ExpToReward = 2500;

/// The roles of a guild's group, one to each rank.
inline constexpr const char* SoldierRoleId = "members";
inline constexpr const char* LieutenantRoleId = "Lieutenant";
inline constexpr const char* LeaderRoleId = "admins";

/// The lowest rank that may invite players and answer applications.
inline constexpr GuildRole kRecruitingRole = GuildRole::Lieutenant;
/// The lowest rank that may rename the guild, set its message, kick members and change their ranks.
inline constexpr GuildRole kManagingRole = GuildRole::Leader;

/// Any role that is neither the leaders' nor the members' reads as a lieutenant's.
constexpr GuildRole ConvertToRole(std::string_view roleId) {
    return roleId == LeaderRoleId    ? GuildRole::Leader
           : roleId == SoldierRoleId ? GuildRole::Soldier
                                     : GuildRole::Lieutenant;
}

constexpr const char* ConvertToId(GuildRole role) {
    return role == GuildRole::Leader ? LeaderRoleId : role == GuildRole::Soldier ? SoldierRoleId : LieutenantRoleId;
}

constexpr GuildRole GetNextRole(GuildRole role) {
    return role == GuildRole::Soldier ? GuildRole::Lieutenant : GuildRole::Leader;
}

constexpr GuildRole GetPreviousRole(GuildRole role) {
    return role == GuildRole::Leader ? GuildRole::Lieutenant : GuildRole::Soldier;
}

} // namespace GuildRules

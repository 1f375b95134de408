#pragma once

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

/// The lowest rank that may invite players and answer applications.
inline constexpr GuildRole kRecruitingRole = GuildRole::Lieutenant;
/// The lowest rank that may rename the guild, set its message, kick members and change their ranks.
inline constexpr GuildRole kManagingRole = GuildRole::Leader;

constexpr GuildRole GetNextRole(GuildRole role) {
    return role == GuildRole::Soldier ? GuildRole::Lieutenant : GuildRole::Leader;
}

constexpr GuildRole GetPreviousRole(GuildRole role) {
    return role == GuildRole::Leader ? GuildRole::Lieutenant : GuildRole::Soldier;
}

} // namespace GuildRules

/// The names of the server's guild calls. Those without a "GroupId" act on the caller's own guild.
namespace GuildOperations {

inline constexpr const char* GetOwn = "getPlayerGuild";
inline constexpr const char* GetSummary = "getGuildSummary";
inline constexpr const char* GetRanking = "getGuildRanking";
inline constexpr const char* Create = "createGuild";
inline constexpr const char* Rename = "renameGuild";
inline constexpr const char* SetMessage = "setGuildMessage";
inline constexpr const char* Leave = "leaveGuild";
inline constexpr const char* Kick = "kickGuildMember";
inline constexpr const char* ChangeRole = "changeGuildRole";
inline constexpr const char* ClaimRewards = "claimGuildRewards";

inline constexpr const char* Invite = "inviteToGuild";
inline constexpr const char* GetInvitations = "getGuildInvitations";
inline constexpr const char* AcceptInvitation = "acceptGuildInvitation";
inline constexpr const char* DeleteInvitation = "deleteGuildInvitation";

inline constexpr const char* Apply = "applyToGuild";
inline constexpr const char* GetApplications = "getGuildApplications";
inline constexpr const char* AcceptApplication = "acceptGuildApplication";
inline constexpr const char* DeleteApplication = "deleteGuildApplication";

} // namespace GuildOperations

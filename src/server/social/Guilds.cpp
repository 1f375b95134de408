/*
 * Sets up the guild tables, ranks guilds by experience, and lets members claim the rewards their
 * guild has earned. Experience flows in from players: when one gains some, the hook
 * ShareExperience adds a share to their guild's total, and that total decides both the ranking and
 * the number of rewards to claim. How many a player has claimed is kept with the player, not with
 * the guild.
 */
#include "contract/GameStatics.h"
#include "server/frame/Context.h"
#include "server/social/GroupStore.h"

#include <algorithm>
#include <cmath>

namespace server {
namespace {

using enum BackendErrorCode;
using namespace GuildRules;

constexpr int kRankedGuilds = 50;
// Stays below the 2,147,483,647 that a 32-bit int can hold, since the ranking reads the total back
// as an int.
constexpr int kMaxExperience = 1'000'000'000;

// The keys carry rules: player_id as the key of guild_members keeps a player to one guild, and the
// three-part key of guild_requests allows one request per guild, kind and player.
constexpr const char* kTables = R"(
    CREATE TABLE guilds (
        id TEXT PRIMARY KEY, name TEXT NOT NULL, name_key TEXT NOT NULL UNIQUE, message TEXT NOT NULL DEFAULT '',
        experience BIGINT NOT NULL DEFAULT 0);
    CREATE INDEX guilds_by_rank ON guilds (experience DESC, name_key);
    CREATE TABLE guild_members (
        player_id TEXT PRIMARY KEY REFERENCES players, guild_id TEXT NOT NULL REFERENCES guilds, role BIGINT NOT NULL,
        serial BIGINT NOT NULL);
    CREATE INDEX guild_members_by_guild ON guild_members (guild_id, serial);
    CREATE TABLE guild_requests (
        guild_id TEXT NOT NULL REFERENCES guilds, kind TEXT NOT NULL, player_id TEXT NOT NULL REFERENCES players,
        expires BIGINT NOT NULL, PRIMARY KEY (guild_id, kind, player_id));
    CREATE INDEX guild_requests_by_player ON guild_requests (player_id, kind);
)";

/// Ranks by role instead of by number, the roles of each guild, and the message as an object on the guild's group.
/// A display name is stored as an object's JSON data, as every object is.
constexpr const char* kGroupsOfGuilds = R"(
    CREATE TABLE guild_roles (
        guild_id TEXT NOT NULL REFERENCES guilds, role_id TEXT NOT NULL, role_name TEXT NOT NULL,
        PRIMARY KEY (guild_id, role_id));
    INSERT INTO guild_roles SELECT id, 'admins', 'Leaders' FROM guilds;
    INSERT INTO guild_roles SELECT id, 'Lieutenant', 'Lieutenant' FROM guilds;
    INSERT INTO guild_roles SELECT id, 'members', 'Members' FROM guilds;
    ALTER TABLE guild_members ADD COLUMN role_id TEXT NOT NULL DEFAULT 'members';
    UPDATE guild_members SET role_id = CASE role WHEN 2 THEN 'admins' WHEN 1 THEN 'Lieutenant' ELSE 'members' END;
    ALTER TABLE guild_members DROP COLUMN role;
    INSERT INTO records (owner_id, store, key, value)
        SELECT id, 'object', 'GuildMessage', '"' || REPLACE(REPLACE(message, '\', '\\'), '"', '\"') || '"'
        FROM guilds WHERE message <> '';
    ALTER TABLE guilds DROP COLUMN message;
    CREATE INDEX guilds_by_name ON guilds (name);
    UPDATE records SET value = '"' || REPLACE(REPLACE(value, '\', '\\'), '"', '\"') || '"'
        WHERE store = 'object' AND key = 'DisplayName';
)";

Json GetRanking(Context& call) {
    GuildRanking ranking;
    // The bare id in the subquery means the guild's, because guild_members has no column of that
    // name; adding one would change the count. Ties in experience go by name_key, the same order
    // as the index guilds_by_rank.
    for (const Row& row :
         call.Sql().Query("SELECT id, name, (SELECT COUNT(*) FROM guild_members WHERE guild_id = id), experience "
                          "FROM guilds ORDER BY experience DESC, name_key LIMIT ?",
                          kRankedGuilds)) {
        ranking.Guilds.push_back({row[0].Text(), row[1].Text(), row[2].Int(), row[3].Int()});
    }
    return ranking;
}

/// Marks the rewards up to a number as claimed, and answers with the count before, for the game to grant the rest.
Json ClaimRewards(Context& call) {
    const std::optional<GroupSeat> seat = GroupStore(call).FindSeat(call.Caller().Id());
    Require(seat.has_value(), NotAllowed, "You are not in a guild");
    // Whole division, so a part of a reward does not count.
    const int earned = GroupStore(call).Read(seat->GroupId).Experience / ExpToReward;
    const int number = call.Args().Int("Number", 1, kMaxInt);
    Records records = call.Caller().UserData();
    const int claimed = records.GetInt(GameStatics::KEY_GUILD_REWARDS);
    // With 2 claimed and 5 earned, a call for 4 stores 4 and answers 2, leaving the game to grant
    // the third and fourth. Asking for 4 again is refused.
    if (number <= claimed || number > earned) {
        return Success(false);
    }
    records.SetInt(GameStatics::KEY_GUILD_REWARDS, number);
    return {{"success", true}, {"claimedBefore", claimed}};
}

void ShareExperience(Context& call, Player& player, int gained) {
    const std::optional<GroupSeat> seat = GroupStore(call).FindSeat(player.Id());
    if (!seat) {
        return;
    }
    const double share = call.GetContent().File("social/guilds.json").at("ExperienceShare");
    // Summed in 64 bits and capped afterwards, so the sum cannot overflow an int. The share is
    // rounded to the nearest whole number, halves upwards for a gain: 5 gained at a share of 0.5
    // adds 3.
    const std::int64_t total =
        call.Sql().QueryValue("SELECT experience FROM guilds WHERE id = ?", seat->GroupId).Int64() +
        std::llround(gained * share);
    call.Sql().Execute("UPDATE guilds SET experience = ? WHERE id = ?", std::min<std::int64_t>(total, kMaxExperience),
                       seat->GroupId);
}

void Define(Registry& registry) {
    // The second migration alters tables that the first creates, so the numbers must keep this
    // order.
    registry.Migration(1, kTables);
    registry.Migration(2, kGroupsOfGuilds);
    registry.Query(GroupOperations::GetGuildRanking, GetRanking);
    registry.Function(GroupOperations::ClaimGuildRewards, ClaimRewards);
    registry.OnExperienceGained(ShareExperience);
}

const Topic GuildsTopic("guilds", Define);

} // namespace
} // namespace server

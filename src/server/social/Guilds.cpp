#include "contract/GameStatics.h"
#include "contract/TextParsing.h"
#include "server/frame/Context.h"
#include "server/social/GuildStore.h"

#include <algorithm>
#include <cmath>

namespace server {
namespace {

using enum BackendErrorCode;
using namespace GuildRules;

constexpr int kRankedGuilds = 50;
constexpr int kMaxExperience = 1'000'000'000;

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

/// The part of a member's experience that goes to the guild, a fraction from 0 to 1.
struct GuildShare {
    double Share;

    explicit GuildShare(const Content& content) : Share(Read(content.File("social/guilds.json"))) {}

    static double Read(const Json& file) {
        const Json share = file.value("ExperienceShare", Json());
        if (!share.is_number() || share.get<double>() < 0 || share.get<double>() > 1)
            throw std::runtime_error("content/social/guilds.json: ExperienceShare: must be a number from 0 to 1");
        return share;
    }
};

/// One line of a player's own words. It is stored as written, and the screens never read it as mark-up.
std::string ReadLine(Context& call, const std::string& argument, int minLength, int maxLength) {
    std::string line(TextParsing::Trim(call.Args().Text(argument)));
    const int length = TextParsing::CountCharacters(line);
    Require(length >= minLength && length <= maxLength, InvalidParams,
            fmt::format("It needs {} to {} characters", minLength, maxLength));
    Require(std::ranges::none_of(line, [](unsigned char c) { return c < ' '; }), InvalidParams,
            "It cannot hold line breaks");
    return line;
}

/// Checks that the name is free for the guild, and takes its price.
std::string BuyName(Context& call, const std::string& guildId) {
    std::string name = ReadLine(call, "Name", MinGuildNameLength, MaxGuildNameLength);
    Require(GuildStore(call).FindIdByName(name).value_or(guildId) == guildId, NameNotAvailable,
            "Guild name is already in use");
    Require(call.Caller().Currencies().TrySpend(GameStatics::KEY_HARD_CURRENCY, GuildCreationPriceHC),
            InsufficientFunds, "Not enough gems");
    return name;
}

/// Another member of the guild that the caller leads.
GuildMember GetManagedMember(Context& call, const std::string& guildId) {
    const Guild guild = GuildStore(call).Read(guildId);
    const GuildMember* member = guild.FindMember(call.Args().Text("BackendId"));
    Require(member != nullptr, NotFound, "The player is not in your guild");
    Require(member->BackendId != call.Caller().Id(), NotAllowed, "You cannot do that to yourself");
    return *member;
}

Json GetOwn(Context& call) {
    const GuildStore guilds(call);
    const std::optional<GuildSeat> seat = guilds.FindSeat(call.Caller().Id());
    return seat ? guilds.Read(seat->GuildId) : Guild{};
}

Json GetSummary(Context& call) {
    const Guild guild = GuildStore(call).Read(call.Args().Text("GroupId"));
    return GuildBaseData{guild.GroupId, guild.GuildName, guild.GuildMembers(), guild.GuildExperience};
}

Json GetRanking(Context& call) {
    GuildRanking ranking;
    for (const Row& row :
         call.Sql().Query("SELECT id, name, (SELECT COUNT(*) FROM guild_members WHERE guild_id = id), experience "
                          "FROM guilds ORDER BY experience DESC, name_key LIMIT ?",
                          kRankedGuilds)) {
        ranking.Guilds.push_back({row[0].Text(), row[1].Text(), row[2].Int(), row[3].Int()});
    }
    return ranking;
}

Json Create(Context& call) {
    const std::string id = call.Random().NewId();
    const std::string name = BuyName(call, id);
    call.Sql().Execute("INSERT INTO guilds (id, name, name_key) VALUES (?, ?, ?)", id, name, FoldName(name));
    GuildStore(call).AddMember(id, call.Caller().Id(), GuildRole::Leader);
    return GetOwn(call);
}

Json Rename(Context& call) {
    const std::string id = GuildStore(call).GetCallersGuild(kManagingRole);
    const std::string name = BuyName(call, id);
    call.Sql().Execute("UPDATE guilds SET name = ?, name_key = ? WHERE id = ?", name, FoldName(name), id);
    return GetOwn(call);
}

Json SetMessage(Context& call) {
    const std::string id = GuildStore(call).GetCallersGuild(kManagingRole);
    call.Sql().Execute("UPDATE guilds SET message = ? WHERE id = ?", ReadLine(call, "Message", 0, MessageMaxLength),
                       id);
    return GetOwn(call);
}

Json Leave(Context& call) {
    GuildStore guilds(call);
    const std::string id = guilds.GetCallersGuild();
    Require(!guilds.Read(id).NeedsAsLeader(call.Caller().Id()), NotAllowed,
            "Promote someone to leader before leaving!");
    guilds.RemoveMember(id, call.Caller().Id());
    return GetOwn(call);
}

Json Kick(Context& call) {
    GuildStore guilds(call);
    const std::string id = guilds.GetCallersGuild(kManagingRole);
    guilds.RemoveMember(id, GetManagedMember(call, id).BackendId);
    return GetOwn(call);
}

Json ChangeRole(Context& call) {
    const GuildMember member = GetManagedMember(call, GuildStore(call).GetCallersGuild(kManagingRole));
    Require(member.Role != GuildRole::Leader, NotAllowed, "A leader's rank cannot be changed");
    const int role = call.Args().Int("Role", static_cast<int>(GuildRole::Soldier), static_cast<int>(GuildRole::Leader));
    call.Sql().Execute("UPDATE guild_members SET role = ? WHERE player_id = ?", role, member.BackendId);
    return GetOwn(call);
}

/// Marks the rewards up to a number as claimed, and answers with the count before, for the game to grant the rest.
Json ClaimRewards(Context& call) {
    const GuildStore guilds(call);
    const int earned = guilds.Read(guilds.GetCallersGuild()).GuildExperience / ExpToReward;
    const int number = call.Args().Int("Number", 1, kMaxInt);
    Records records = call.Caller().UserData();
    const int claimed = records.GetInt(GameStatics::KEY_GUILD_REWARDS);
    if (number <= claimed || number > earned) {
        return Success(false);
    }
    records.SetInt(GameStatics::KEY_GUILD_REWARDS, number);
    return {{"success", true}, {"claimedBefore", claimed}};
}

void ShareExperience(Context& call, Player& player, int gained) {
    const std::optional<GuildSeat> seat = GuildStore(call).FindSeat(player.Id());
    if (!seat) {
        return;
    }
    const double share = call.GetContent().Get<GuildShare>().Share;
    const std::int64_t total =
        call.Sql().QueryValue("SELECT experience FROM guilds WHERE id = ?", seat->GuildId).Int64() +
        std::llround(gained * share);
    call.Sql().Execute("UPDATE guilds SET experience = ? WHERE id = ?", std::min<std::int64_t>(total, kMaxExperience),
                       seat->GuildId);
}

void Define(Registry& registry) {
    registry.Migration(1, kTables);
    registry.Query(GuildOperations::GetOwn, GetOwn);
    registry.Query(GuildOperations::GetSummary, GetSummary);
    registry.Query(GuildOperations::GetRanking, GetRanking);
    registry.Function(GuildOperations::Create, Create);
    registry.Function(GuildOperations::Rename, Rename);
    registry.Function(GuildOperations::SetMessage, SetMessage);
    registry.Function(GuildOperations::Leave, Leave);
    registry.Function(GuildOperations::Kick, Kick);
    registry.Function(GuildOperations::ChangeRole, ChangeRole);
    registry.Function(GuildOperations::ClaimRewards, ClaimRewards);
    registry.GetContent().Get<GuildShare>();
    registry.OnExperienceGained(ShareExperience);
}

const Topic GuildsTopic("guilds", Define);

} // namespace
} // namespace server

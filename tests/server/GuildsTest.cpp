/*
 * Tests guilds from founding to deletion: names and their price, ranks, invitations and
 * applications, the member limit, messages, profiles and rewards. SetUp makes the fixture's player
 * the leader of one guild, and the helpers add players around it by sending the same requests a
 * client would. Most checks pair a caller with arguments naming a guild and a player, so that
 * caller and target can differ. The last test opens several servers on one database and lets them
 * compete for the final places.
 */
#include "contract/social/Groups.h"
#include "contract/social/GuildRules.h"
#include "drive/ThrowawayPostgres.h"
#include "support/ServerFixture.h"

#include <latch>
#include <nlohmann/json.hpp>
#include <thread>

using namespace testing;
using namespace GroupOperations;
using enum BackendErrorCode;

namespace {

/// The fixture's player leads "Night Watch", and has gems for one more name. On either database.
class GuildsTest : public ServerFixture, public WithParamInterface<std::string> {
protected:
    // Without PostgreSQL the fixture's own database setting stays. The finished settings are kept
    // so that a test can open further servers on the same database.
    void Configure(server::Settings& settings) override {
        if (GetParam() == "PostgreSQL") {
            m_Postgres.emplace();
            settings.Database = m_Postgres->Url();
        }
        m_Settings = settings;
    }

    // The server must let go of the database before m_Postgres, a member of this class, is
    // destroyed ahead of the base class.
    void TearDown() override { m_Backend.reset(); }

    // The base class comes first, since the requests below need its server and player. Founding
    // costs 250 of the 500 gems, which leaves the price of one more name.
    void SetUp() override {
        ServerFixture::SetUp();
        Prepare({{"DisplayName", "Leader"}, {"Currencies", {{"HC", 500}}}});
        m_GuildId = Call(CreateGroup, {{"GroupName", "Night Watch"}, {"Entity", Key(m_Player)}})["Group"]["Id"];
    }

    static Json Key(const LoginResult& player) { return {{"Id", player.BackendId}, {"Type", "player"}}; }
    Json Group() const { return {{"Id", m_GuildId}}; }
    // The entity is the player acted upon, not the caller. Tests pass a different caller to check
    // who may act for whom.
    Json On(const LoginResult& player) const { return {{"Group", Group()}, {"Entity", Key(player)}}; }
    Json Listing(const LoginResult& player) const { return {{"Group", Group()}, {"Members", {Key(player)}}}; }

    // Makes a player without a guild who holds exactly the price of one guild name.
    LoginResult Stranger(const std::string& name) {
        const LoginResult player = LogIn(name);
        Prepare(player, {{"DisplayName", name}, {"Currencies", {{"HC", 250}}}});
        return player;
    }

    // Joins by the regular way: the leader invites, the player accepts. It therefore works only
    // while m_Player leads the guild and a place is free.
    LoginResult Member(const std::string& name, const char* roleId = GuildRules::SoldierRoleId) {
        const LoginResult player = Stranger(name);
        Call(InviteToGroup, On(player));
        CallAs(player, AcceptGroupInvitation, On(player));
        // The conversion to a string makes this compare the text. Two plain char pointers would be
        // compared by address.
        if (roleId != std::string(GuildRules::SoldierRoleId))
            Call(ChangeMemberRole, {{"Group", Group()}, {"Members", {Key(player)}}, {"DestinationRoleId", roleId}});
        return player;
    }

    /// Role id and member ids, in the order listed.
    std::vector<std::pair<std::string, std::vector<std::string>>> Roles() {
        std::vector<std::pair<std::string, std::vector<std::string>>> roles;
        for (const GroupRoleMembers& role :
             Call(ListGroupMembers, {{"Group", Group()}}).get<ListGroupMembersResult>().Members) {
            // The reference is used only until the next emplace_back, which may move the elements.
            // A role without members still gets its entry.
            std::vector<std::string>& ids = roles.emplace_back(role.RoleId, std::vector<std::string>{}).second;
            for (const GroupMember& member : role.Members)
                ids.push_back(member.Key.Id);
        }
        return roles;
    }

    // Gives an empty string when no message was ever set, as the object is then absent from the
    // answer.
    std::string Message() {
        const Json objects = Call(GetObjects, {{"Entity", {{"Id", m_GuildId}, {"Type", "group"}}}})["Objects"];
        return objects.contains("GuildMessage") ? objects["GuildMessage"]["DataObject"] : "";
    }

    Json SetMessage(const std::string& text) const {
        return {{"Entity", {{"Id", m_GuildId}, {"Type", "group"}}},
                {"Objects", {{{"ObjectName", "GuildMessage"}, {"DataObject", text}}}}};
    }

    std::string m_GuildId;
    std::optional<ThrowawayPostgres> m_Postgres;
    server::Settings m_Settings;
};

TEST_P(GuildsTest, ANewGuildHasItsThreeRolesAndItsFounderLeadsIt) {
    using Roles = std::vector<std::pair<std::string, std::vector<std::string>>>;
    // The local alias Roles hides the method of that name, so the method is called through this.
    EXPECT_EQ(this->Roles(), (Roles{{"admins", {m_Player.BackendId}}, {"Lieutenant", {}}, {"members", {}}}));
    const LoginResult soldier = Member("Soldier");
    const LoginResult lieutenant = Member("Lieutenant", GuildRules::LieutenantRoleId);
    EXPECT_EQ(this->Roles(), (Roles{{"admins", {m_Player.BackendId}},
                                    {"Lieutenant", {lieutenant.BackendId}},
                                    {"members", {soldier.BackendId}}}));
    const ListMembershipResult listed = CallAs(soldier, ListMembership, {{"Entity", Key(soldier)}});
    ASSERT_EQ(listed.Groups.size(), 1u);
    EXPECT_EQ(listed.Groups[0].Group.Id, m_GuildId);
    EXPECT_EQ(listed.Groups[0].GroupName, "Night Watch");
    // Asking about a player without a guild is allowed and gives an empty list, not an error.
    EXPECT_THAT(CallAs(soldier, ListMembership, {{"Entity", Key(Stranger("Nobody"))}})["Groups"], IsEmpty());

    const Json officer = {{"Group", Group()}, {"RoleId", "Officer"}, {"RoleName", "Officer"}};
    Call(CreateRole, officer);
    EXPECT_EQ(ErrorOf(CreateRole, officer), AlreadyExists);
    Call(ChangeMemberRole, {{"Group", Group()}, {"Members", {Key(soldier)}}, {"DestinationRoleId", "Officer"}});
    EXPECT_EQ(this->Roles().at(1),
              (std::pair<std::string, std::vector<std::string>>{"Lieutenant", {lieutenant.BackendId}}));
    // A created role is listed after Lieutenant, at the index that members held before.
    EXPECT_EQ(this->Roles().at(2), (std::pair<std::string, std::vector<std::string>>{"Officer", {soldier.BackendId}}));
}

TEST_P(GuildsTest, ANameIsPaidForOnlyWhenItIsGranted) {
    const LoginResult rival = Stranger("Rival");
    const auto create = [&](const std::string& name) { return Json{{"GroupName", name}, {"Entity", Key(rival)}}; };
    // Names that differ only in case and spacing count as the same, so this clashes with "Night
    // Watch".
    EXPECT_EQ(ErrorAs(rival, CreateGroup, create(" night  WATCH")), NameNotAvailable);
    // The trailing space does not help to reach the minimum length: "ab " is refused, while the
    // three letters of "Day" are accepted below.
    EXPECT_EQ(ErrorAs(rival, CreateGroup, create("ab ")), InvalidParams);
    EXPECT_EQ(ErrorAs(rival, CreateGroup, create("two\nlines")), InvalidParams);
    // A player can found a guild only for themselves.
    EXPECT_EQ(ErrorAs(rival, CreateGroup, {{"GroupName", "For me"}, {"Entity", Key(m_Player)}}), NotAllowed);
    EXPECT_EQ(ErrorOf(CreateGroup, {{"GroupName", "A second guild"}, {"Entity", Key(m_Player)}}), AlreadyExists);
    // 500 - 250 for the first guild; the refused second one cost nothing.
    EXPECT_EQ(Holdings()["Currencies"]["HC"], 250);

    const std::string day = CallAs(rival, CreateGroup, create("Day"))["Group"]["Id"];
    // The rival started with 250 and now has 0, so the refusals above took no gems and the granted
    // name took its price once.
    EXPECT_EQ(Holdings(rival)["Currencies"]["HC"], 0);
    // Renaming costs gems as well. The lookup that follows shows that the old name survived the
    // refusal.
    EXPECT_EQ(ErrorAs(rival, UpdateGroup, {{"Group", {{"Id", day}}}, {"GroupName", "Dawn"}}), InsufficientFunds);
    EXPECT_EQ(CallAs(rival, GetGroup, {{"GroupName", "Day"}})["Group"]["Id"], day);
    EXPECT_EQ(ErrorAs(rival, GetGroup, {{"GroupName", "day"}}), NotFound) << "a name is looked up as written";
}

TEST_P(GuildsTest, NamesAndMessagesAreStoredAsWritten) {
    // Quotes, SQL, markup and an emoji would each show a value that was pasted into a statement,
    // stripped or cut on its way.
    const std::string name = "<b>'; DROP--</b> 🦊";
    const std::string message = "\"Hi\" <color=red>'); DELETE FROM guilds; -- 🔥";
    // This rename uses up the 250 gems left after SetUp.
    Call(UpdateGroup, {{"Group", Group()}, {"GroupName", name}});
    Call(SetObjects, SetMessage(message));
    // 61 characters are too many, and the message stored before must remain.
    EXPECT_EQ(ErrorOf(SetObjects, SetMessage(std::string(61, 'x'))), InvalidParams);
    EXPECT_EQ(Call(GetGroup, {{"Group", Group()}})["GroupName"], name);
    EXPECT_EQ(Message(), message);
}

TEST_P(GuildsTest, EachActionNeedsItsRank) {
    const LoginResult soldier = Member("Soldier");
    const LoginResult lieutenant = Member("Lieutenant", GuildRules::LieutenantRoleId);
    const LoginResult applicant = Stranger("Applicant");
    // The open application gives the later calls something real to accept or remove, so a refusal
    // is due to rank and not to a missing request.
    CallAs(applicant, ApplyToGroup, On(applicant));
    const auto before = Roles();

    // Actions reserved for the leader. A lieutenant is refused them just like a soldier or an
    // applicant.
    const std::map<std::string, Json> managing{
        {UpdateGroup, {{"Group", Group()}, {"GroupName", "Mine now"}}},
        {SetObjects, SetMessage("Mine now")},
        {RemoveMembers, Listing(m_Player)},
        {ChangeMemberRole, {{"Group", Group()}, {"Members", {Key(soldier)}}, {"DestinationRoleId", "admins"}}},
        {CreateRole, {{"Group", Group()}, {"RoleId", "Officer"}, {"RoleName", "Officer"}}},
        {DeleteGroup, {{"Group", Group()}}}};
    for (const auto& [action, arguments] : managing) {
        for (const LoginResult& caller : {soldier, lieutenant, applicant})
            EXPECT_EQ(ErrorAs(caller, action, arguments), NotAllowed) << action;
    }
    // Actions for which a lieutenant's rank is enough, tried by a soldier and by a player outside
    // the guild.
    for (const char* action :
         {InviteToGroup, ListGroupApplications, ListGroupInvitations, AcceptGroupApplication, RemoveGroupApplication}) {
        for (const LoginResult& caller : {soldier, Stranger("Passer-by")})
            EXPECT_EQ(ErrorAs(caller, action, On(applicant)), NotAllowed) << action;
    }
    EXPECT_EQ(Roles(), before);
    EXPECT_EQ(Message(), "") << "no message was set";
    // Succeeds only if none of the refused calls above consumed the application.
    CallAs(lieutenant, AcceptGroupApplication, On(applicant));
    // The last role is members, now holding the soldier and the applicant.
    EXPECT_EQ(Roles().back().second.size(), 2u);
}

TEST_P(GuildsTest, ALeaderHasNoSayInAnotherGuild) {
    const LoginResult soldier = Member("Soldier");
    const LoginResult rival = Stranger("Rival");
    const std::string day =
        CallAs(rival, CreateGroup, {{"GroupName", "Day Watch"}, {"Entity", Key(rival)}})["Group"]["Id"];
    // First the rival names the guild they lead, where the soldier is no member, then the
    // soldier's guild, where the rival has no rank. Leading one guild must not help in either
    // case.
    for (const Json& group : {Json{{"Id", day}}, Group()}) {
        EXPECT_NE(ErrorAs(rival, RemoveMembers, {{"Group", group}, {"Members", {Key(soldier)}}}), None);
        EXPECT_NE(ErrorAs(rival, ChangeMemberRole,
                          {{"Group", group}, {"Members", {Key(soldier)}}, {"DestinationRoleId", "admins"}}),
                  None);
    }
    EXPECT_EQ(Roles().back().second, std::vector{soldier.BackendId});
}

TEST_P(GuildsTest, JoiningNeedsAnOpenRequestFromTheOtherSide) {
    const LoginResult applicant = Stranger("Applicant");
    CallAs(applicant, ApplyToGroup, On(applicant));
    // An application is not an invitation: applicants cannot let themselves in.
    EXPECT_EQ(ErrorAs(applicant, AcceptGroupInvitation, On(applicant)), NotFound);
    EXPECT_EQ(ErrorAs(applicant, ApplyToGroup, On(m_Player)), NotAllowed) << "nobody applies for another";

    const LoginResult guest = Stranger("Guest");
    const GroupInvitation invitation = Call(InviteToGroup, On(guest));
    EXPECT_EQ(invitation.Expires, (m_Now + std::chrono::days(7)).time_since_epoch().count());
    // The reverse case: the leader cannot turn their own invitation into an application and accept
    // it.
    EXPECT_EQ(ErrorOf(AcceptGroupApplication, On(guest)), NotFound);
    EXPECT_EQ(ErrorOf(AcceptGroupInvitation, On(guest)), NotAllowed) << "nobody accepts for another";
    const MembershipOpportunities open = CallAs(guest, ListMembershipOpportunities, {{"Entity", Key(guest)}});
    ASSERT_EQ(open.Invitations.size(), 1u);
    EXPECT_EQ(open.Invitations[0].Group.Id, m_GuildId);
    // Even the leader who sent the invitation may not read the guest's list of open requests.
    EXPECT_EQ(ErrorOf(ListMembershipOpportunities, {{"Entity", Key(guest)}}), NotAllowed);

    // The clock now equals the expiry time exactly, and that already counts as expired. The
    // application was made at the same moment, so it ends too.
    m_Now += std::chrono::days(7);
    EXPECT_THAT(Call(ListGroupApplications, {{"Group", Group()}})["Applications"], IsEmpty());
    EXPECT_THAT(CallAs(guest, ListMembershipOpportunities, {{"Entity", Key(guest)}})["Invitations"], IsEmpty());
    EXPECT_EQ(ErrorAs(guest, AcceptGroupInvitation, On(guest)), NotFound);
}

TEST_P(GuildsTest, EitherSideMayWithdrawARequest) {
    const LoginResult guest = Stranger("Guest");
    const LoginResult applicant = Stranger("Applicant");
    Call(InviteToGroup, On(guest));
    CallAs(applicant, ApplyToGroup, On(applicant));
    // The guest turns down the guild's invitation, then the leader turns down the application.
    // Each request is ended by the side that did not make it.
    CallAs(guest, RemoveGroupInvitation, On(guest));
    Call(RemoveGroupApplication, On(applicant));
    EXPECT_THAT(Call(ListGroupInvitations, {{"Group", Group()}})["Invitations"], IsEmpty());
    EXPECT_THAT(Call(ListGroupApplications, {{"Group", Group()}})["Applications"], IsEmpty());
    // The application is already gone, yet the answer is NotAllowed: permission is decided before
    // the request is looked for.
    EXPECT_EQ(ErrorAs(guest, RemoveGroupApplication, On(applicant)), NotAllowed);
}

TEST_P(GuildsTest, TheTwentyFirstWaitsForAPlace) {
    LoginResult last;
    // Counting starts at 1 because the leader already has a place. MaxPlayers - 1 joins fill the
    // guild.
    for (int i = 1; i < GuildRules::MaxPlayers; ++i)
        last = Member("Member" + std::to_string(i));
    const LoginResult late = Stranger("Late");
    Call(InviteToGroup, On(late));
    // The refusal must leave the invitation open, since the second attempt below relies on it
    // without a new one.
    EXPECT_EQ(ErrorAs(late, AcceptGroupInvitation, On(late)), LimitExceeded);

    // Members may remove themselves without any rank, which frees the place.
    CallAs(last, RemoveMembers, Listing(last));
    EXPECT_EQ(ErrorAs(late, AcceptGroupInvitation, On(late)), None);
}

TEST_P(GuildsTest, AGuildAlwaysHasALeaderAndEndsWithItsLastMember) {
    const LoginResult heir = Member("Heir");
    // While another member remains, the only leader can neither leave, delete the guild nor step
    // down.
    EXPECT_EQ(ErrorOf(RemoveMembers, Listing(m_Player)), NotAllowed);
    EXPECT_EQ(ErrorOf(DeleteGroup, {{"Group", Group()}}), NotAllowed);
    EXPECT_EQ(
        ErrorOf(ChangeMemberRole, {{"Group", Group()}, {"Members", {Key(m_Player)}}, {"DestinationRoleId", "members"}}),
        NotAllowed);

    // From here the guild has two leaders, and neither can take the rank from the other.
    Call(ChangeMemberRole, {{"Group", Group()}, {"Members", {Key(heir)}}, {"DestinationRoleId", "admins"}});
    EXPECT_EQ(
        ErrorOf(ChangeMemberRole, {{"Group", Group()}, {"Members", {Key(heir)}}, {"DestinationRoleId", "members"}}),
        NotAllowed)
        << "a leader keeps the rank";
    // Leaving is allowed now because the heir still leads.
    Call(RemoveMembers, Listing(m_Player));
    // Left open on purpose, so that the empty list below shows that deleting a guild also removes
    // its invitations.
    CallAs(heir, InviteToGroup, On(m_Player));
    CallAs(heir, DeleteGroup, {{"Group", Group()}});
    EXPECT_THAT(Call(ListMembershipOpportunities, {{"Entity", Key(m_Player)}})["Invitations"], IsEmpty());
    EXPECT_EQ(ErrorOf(GetGroup, {{"Group", Group()}}), NotFound);
    // Paid with the 250 gems left after SetUp, by a player who is no longer in a guild.
    EXPECT_EQ(ErrorOf(CreateGroup, {{"GroupName", "Night Watch"}, {"Entity", Key(m_Player)}}), None)
        << "the name is free again";
}

TEST_P(GuildsTest, APlayerStoresOnlyTheirOwnNameAndOthersReadItInTheirProfiles) {
    const LoginResult soldier = Member("Soldier");
    const auto name = [](const LoginResult& player, const std::string& text) {
        return Json{{"Entity", Key(player)}, {"Objects", {{{"ObjectName", "DisplayName"}, {"DataObject", text}}}}};
    };
    // The object must match the player's own display name, so the soldier cannot appear as
    // "Leader".
    EXPECT_EQ(ErrorAs(soldier, SetObjects, name(soldier, "Leader")), InvalidParams);
    EXPECT_EQ(ErrorAs(soldier, SetObjects, name(m_Player, "Leader")), NotAllowed);
    CallAs(soldier, SetObjects, name(soldier, "Soldier"));

    const GetProfilesResult read = CallAs(
        soldier, GetProfiles, {{"Entities", {Key(m_Player), Key(soldier), {{"Id", m_GuildId}, {"Type", "group"}}}}});
    // Three entities were asked for, but the group has no player profile and is left out. The
    // others keep the order of the request.
    ASSERT_EQ(read.Profiles.size(), 2u);
    EXPECT_EQ(read.Profiles[0].Lineage.MasterPlayerAccountId, m_Player.BackendId);
    // The leader never stored this object in the test; the name given in SetUp is enough. The
    // value is JSON text, hence the inner quotes.
    EXPECT_EQ(read.Profiles[0].Objects.at("DisplayName").EscapedDataObject, "\"Leader\"");
    EXPECT_EQ(read.Profiles[1].Objects.at("DisplayName").EscapedDataObject, "\"Soldier\"");
}

TEST_P(GuildsTest, MembersExperienceEarnsRewardsThatEachClaimsOnce) {
    const auto earn = [](server::Context&, server::Player& player) { player.AddExperience(7600); };
    // The whole list is built before the loop runs, so the soldier is already a member when the
    // experience is earned.
    for (const LoginResult& player : {m_Player, Member("Soldier"), Stranger("Stranger")})
        With(player, earn);
    // Leader and soldier earned 7600 each, so the guild's figure is not the plain sum of its
    // members' gains.
    EXPECT_EQ(Call(ListMembership, {{"Entity", Key(m_Player)}})["Groups"][0]["Experience"], 7600);

    // This experience reaches reward 3 but not reward 4.
    EXPECT_EQ(Call(ClaimGuildRewards, {{"Number", 4}})["success"], false);
    EXPECT_EQ(Call(ClaimGuildRewards, {{"Number", 1}})["claimedBefore"], 0);
    EXPECT_EQ(Call(ClaimGuildRewards, {{"Number", 1}})["success"], false);
    // Claiming may skip ahead: after reward 1, asking for 3 succeeds and reports 1 as the last
    // claimed before.
    EXPECT_EQ(Call(ClaimGuildRewards, {{"Number", 3}})["claimedBefore"], 1);
    // The counter cannot be reset through the general data call, which would let rewards be
    // claimed again.
    EXPECT_EQ(ErrorOf("updatePlayerData", {{"key", "guild_rewards"}, {"value", "0"}}), NotAllowed);
}

/// Servers that share one database.
class SharedGuildsTest : public GuildsTest {};

TEST_P(SharedGuildsTest, JoinsAtOnceOnSeveralServersStillStopAtTheLimit) {
    // With the leader this makes MaxPlayers - 2 members, so two places are left for six players.
    for (int i = 1; i < GuildRules::MaxPlayers - 2; ++i)
        Member("Member" + std::to_string(i));
    std::vector<LoginResult> joining;
    for (int i = 0; i < 6; ++i) {
        joining.push_back(Stranger("Joining" + std::to_string(i)));
        Call(InviteToGroup, On(joining.back()));
    }

    // Holds each thread until all of them have opened their server, so that the joins really
    // overlap.
    std::latch start(std::ssize(joining));
    // Sized in advance: each thread writes only its own element, so no lock is needed and nothing
    // is moved.
    std::vector<BackendErrorCode> outcomes(joining.size());
    std::vector<std::thread> servers;
    for (size_t i = 0; i < joining.size(); ++i) {
        // The index is captured by value because the loop changes it while the threads run.
        servers.emplace_back([&, i] {
            server::Backend backend(m_Settings);
            const std::vector message = {net::Encode(
                {"join" + std::to_string(i), AcceptGroupInvitation, On(joining[i]), joining[i].SessionTicket})};
            start.arrive_and_wait();
            std::optional<BackendError> error;
            // Clashes between the servers may end in a transient error, which is tried again. Only
            // a final answer counts as an outcome.
            do
                error = net::DecodeAnswer(backend.Handle(message)[0])->Error;
            while (error && error->IsTransient());
            // An answer without an error becomes the default BackendError, counted below as None.
            outcomes[i] = error.value_or(BackendError()).Error;
        });
    }
    for (std::thread& server : servers)
        server.join();

    EXPECT_EQ(std::ranges::count(outcomes, None), 2);
    EXPECT_EQ(std::ranges::count(outcomes, LimitExceeded), 4);
    int members = 0;
    for (const auto& [role, ids] : Roles())
        members += static_cast<int>(ids.size());
    // The stored members are counted too, as the answers alone would not show a place given twice.
    EXPECT_EQ(members, GuildRules::MaxPlayers);
}

// Only PostgreSQL runs this suite, the one database here that Configure shares by URL.
INSTANTIATE_TEST_SUITE_P(PostgreSQL, SharedGuildsTest, Values("PostgreSQL"));

// The parameter becomes part of the test's name, so a failure shows its database.
INSTANTIATE_TEST_SUITE_P(Databases, GuildsTest, Values("SQLite", "PostgreSQL"),
                         [](const TestParamInfo<std::string>& info) { return info.param; });

} // namespace

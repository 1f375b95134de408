#include "contract/social/Guild.h"
#include "support/ServerFixture.h"

using namespace testing;
using namespace GuildOperations;
using enum BackendErrorCode;

namespace {

/// The fixture's player leads "Night Watch", and has gems for one more name.
class GuildsTest : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        Prepare({{"DisplayName", "Leader"}, {"Currencies", {{"HC", 500}}}});
        m_GuildId = Call(Create, {{"Name", "Night Watch"}})["GroupId"];
    }

    LoginResult Stranger(const std::string& name) {
        const LoginResult player = LogIn(name);
        Prepare(player, {{"DisplayName", name}, {"Currencies", {{"HC", 250}}}});
        return player;
    }

    LoginResult Member(const std::string& name, GuildRole role = GuildRole::Soldier) {
        const LoginResult player = Stranger(name);
        Call(Invite, {{"DisplayName", name}});
        CallAs(player, AcceptInvitation, {{"GroupId", m_GuildId}});
        Call(ChangeRole, {{"BackendId", player.BackendId}, {"Role", role}});
        return player;
    }

    Guild OwnGuild() { return Call(GetOwn); }

    std::string m_GuildId;
};

TEST_F(GuildsTest, ANameIsPaidForOnlyWhenItIsGranted) {
    const LoginResult rival = Stranger("Rival");
    EXPECT_EQ(ErrorAs(rival, Create, {{"Name", " night  WATCH"}}), NameNotAvailable);
    EXPECT_EQ(ErrorAs(rival, Create, {{"Name", "ab "}}), InvalidParams);
    EXPECT_EQ(ErrorAs(rival, Create, {{"Name", "two\nlines"}}), InvalidParams);
    EXPECT_EQ(ErrorOf(Create, {{"Name", "A second guild"}}), AlreadyExists);
    EXPECT_EQ(Holdings()["Currencies"]["HC"], 250);

    CallAs(rival, Create, {{"Name", "Day"}});
    EXPECT_EQ(Holdings(rival)["Currencies"]["HC"], 0);
    EXPECT_EQ(ErrorAs(rival, Rename, {{"Name", "Dawn"}}), InsufficientFunds);
}

TEST_F(GuildsTest, NamesAndMessagesAreStoredAsWritten) {
    const std::string name = "<b>'; DROP--</b> 🦊";
    const std::string message = "\"Hi\" <color=red>'); DELETE FROM guilds; -- 🔥";
    Call(Rename, {{"Name", name}});
    Call(SetMessage, {{"Message", message}});
    EXPECT_EQ(ErrorOf(SetMessage, {{"Message", std::string(61, 'x')}}), InvalidParams);
    EXPECT_EQ(OwnGuild().GuildName, name);
    EXPECT_EQ(OwnGuild().GuildMessage, message);
}

TEST_F(GuildsTest, EachActionNeedsItsRank) {
    const LoginResult soldier = Member("Soldier");
    const LoginResult lieutenant = Member("Lieutenant", GuildRole::Lieutenant);
    const LoginResult applicant = Stranger("Applicant");
    CallAs(applicant, Apply, {{"Name", "Night Watch"}});
    const Json before = Call(GetOwn);

    const std::map<std::string, Json> managing{{Rename, {{"Name", "Mine now"}}},
                                               {SetMessage, {{"Message", "Mine now"}}},
                                               {Kick, {{"BackendId", m_Player.BackendId}}},
                                               {ChangeRole, {{"BackendId", soldier.BackendId}, {"Role", 2}}}};
    for (const auto& [action, arguments] : managing) {
        for (const LoginResult& caller : {soldier, lieutenant, applicant})
            EXPECT_EQ(ErrorAs(caller, action, arguments), NotAllowed) << action;
    }
    for (const char* action : {Invite, GetApplications, AcceptApplication, DeleteApplication}) {
        for (const LoginResult& caller : {soldier, applicant}) {
            EXPECT_EQ(ErrorAs(caller, action, {{"DisplayName", "Applicant"}, {"BackendId", applicant.BackendId}}),
                      NotAllowed)
                << action;
        }
    }
    EXPECT_EQ(Call(GetOwn), before);
    EXPECT_EQ(CallAs(lieutenant, AcceptApplication, {{"BackendId", applicant.BackendId}}).get<Guild>().GuildMembers(),
              4);
}

TEST_F(GuildsTest, ALeaderHasNoSayInAnotherGuild) {
    const LoginResult soldier = Member("Soldier");
    const LoginResult rival = Stranger("Rival");
    CallAs(rival, Create, {{"Name", "Day Watch"}});
    EXPECT_EQ(ErrorAs(rival, Kick, {{"BackendId", soldier.BackendId}}), NotFound);
    EXPECT_EQ(ErrorAs(rival, ChangeRole, {{"BackendId", soldier.BackendId}, {"Role", 2}}), NotFound);
}

TEST_F(GuildsTest, JoiningNeedsAnOpenRequestFromTheOtherSide) {
    const LoginResult applicant = Stranger("Applicant");
    CallAs(applicant, Apply, {{"Name", "night watch"}});
    EXPECT_EQ(ErrorAs(applicant, AcceptInvitation, {{"GroupId", m_GuildId}}), NotFound);

    const LoginResult guest = Stranger("Guest");
    Call(Invite, {{"DisplayName", "Guest"}});
    EXPECT_EQ(ErrorOf(AcceptApplication, {{"BackendId", guest.BackendId}}), NotFound);

    m_Now += std::chrono::days(7);
    EXPECT_THAT(Call(GetApplications)["Requests"], IsEmpty());
    EXPECT_THAT(CallAs(guest, GetInvitations)["Requests"], IsEmpty());
    EXPECT_EQ(ErrorAs(guest, AcceptInvitation, {{"GroupId", m_GuildId}}), NotFound);
}

TEST_F(GuildsTest, TheTwentyFirstWaitsForAPlace) {
    LoginResult last;
    for (int i = 1; i < GuildRules::MaxPlayers; ++i)
        last = Member("Member" + std::to_string(i));
    const LoginResult late = Stranger("Late");
    Call(Invite, {{"DisplayName", "Late"}});
    EXPECT_EQ(ErrorAs(late, AcceptInvitation, {{"GroupId", m_GuildId}}), LimitExceeded);

    CallAs(last, Leave);
    EXPECT_EQ(ErrorAs(late, AcceptInvitation, {{"GroupId", m_GuildId}}), None);
}

TEST_F(GuildsTest, AGuildAlwaysHasALeaderAndEndsWithItsLastMember) {
    const LoginResult heir = Member("Heir");
    EXPECT_EQ(ErrorOf(Leave), NotAllowed);
    EXPECT_EQ(ErrorOf(Kick, {{"BackendId", m_Player.BackendId}}), NotAllowed);
    EXPECT_EQ(ErrorOf(ChangeRole, {{"BackendId", m_Player.BackendId}, {"Role", 0}}), NotAllowed);

    Call(ChangeRole, {{"BackendId", heir.BackendId}, {"Role", GuildRole::Leader}});
    Call(Leave);
    CallAs(heir, Invite, {{"DisplayName", "Leader"}});
    CallAs(heir, Leave);
    EXPECT_THAT(Call(GetInvitations)["Requests"], IsEmpty());
    EXPECT_EQ(ErrorOf(Create, {{"Name", "Night Watch"}}), None) << "the name is free again";
}

TEST_F(GuildsTest, MembersExperienceEarnsRewardsThatEachClaimsOnce) {
    const auto earn = [](server::Context&, server::Player& player) { player.AddExperience(7600); };
    for (const LoginResult& player : {m_Player, Member("Soldier"), Stranger("Stranger")})
        With(player, earn);
    EXPECT_EQ(OwnGuild().GuildExperience, 7600);

    EXPECT_EQ(Call(ClaimRewards, {{"Number", 4}})["success"], false);
    EXPECT_EQ(Call(ClaimRewards, {{"Number", 1}})["claimedBefore"], 0);
    EXPECT_EQ(Call(ClaimRewards, {{"Number", 1}})["success"], false);
    EXPECT_EQ(Call(ClaimRewards, {{"Number", 3}})["claimedBefore"], 1);
    EXPECT_EQ(ErrorOf("updatePlayerData", {{"key", "guild_rewards"}, {"value", "0"}}), NotAllowed);
}

} // namespace

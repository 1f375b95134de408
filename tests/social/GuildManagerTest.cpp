/*
 * Checks the client's guild record against a server that the tests can also read and write
 * directly. A test usually prepares groups through OnServer, sends a request from the client,
 * waits for the answer, then compares the record, the events heard and sometimes the database.
 * Without the wait the answers are not in yet. The tests that use no fixture cover plain rules:
 * ranks, tab visibility, stored strings and the leader's name.
 */
#include "server/frame/Context.h"
#include "server/player/Accounts.h"
#include "server/player/PreparedAccount.h"
#include "server/social/GroupStore.h"
#include "session/gateway/BackendAPI.h"
#include "session/login/BackendAuthentication.h"
#include "social/guilds/GuildRewards.h"
#include "social/guilds/Guilds.h"
#include "social/guilds/screens/GuildUI.h"
#include "support/SessionTest.h"

using namespace testing;

namespace {

/// Ada, the player, leads a guild with Bo, a lieutenant, and Cy, a soldier, who joined in that order.
class GuildManagerTest : public SessionTest {
protected:
    // Logs Ada in with the guild components in the scene and three guild rewards already claimed.
    void SetUp() override {
        SessionTest::SetUp();
        LogIn(
            [](SceneObject& root) {
                root.Add<BackendGroups>();
                root.Add<Guilds>();
                root.Add<GuildRewards>();
            },
            {{"DisplayName", "Ada"}, {"Currencies", {{"HC", 300}}}, {"UserData", {{"guild_rewards", "3"}}}});
        // The subscriptions wait until the login has settled, so that whatever it sets off does
        // not end up in m_Heard.
        WaitSeconds(1);
        m_Guilds = Find<Guilds>();
        m_Guilds->OnLoadStarted.Subscribe(&*m_Guilds, [this] { m_Heard += "started "; });
        m_Guilds->OnLoadCompleted.Subscribe(&*m_Guilds, [this](bool found) { m_Heard += found ? "found " : "none "; });
    }

    // Writes the guild straight into the server's store and then loads it as a client would. Ada
    // comes in as the creator and is not added to m_Ids, so index 0 there is Bo and 1 is Cy.
    void FoundOwls() {
        const std::string ada = Find<BackendAuthentication>()->GetPlayerId();
        OnServer([&](server::Context& context) {
            server::GroupStore groups(context);
            m_GroupId = groups.Create("Owls", ada).Group.Id;
            for (const auto& [name, role] : {std::pair{"Bo", "Lieutenant"}, {"Cy", "members"}}) {
                server::Player player = server::Accounts(context).FindOrCreate(server::Credential::Device, name);
                server::PrepareAccount(context, player, {{"DisplayName", name}});
                groups.AddMember(m_GroupId, player.Id(), role);
                m_Ids.push_back(player.Id());
            }
        });
        Load();
    }

    // Forgets what was heard before, so that m_Heard afterwards tells of this load alone.
    void Load() {
        m_Heard.clear();
        m_Guilds->LoadCurrentGuild();
        WaitSeconds(1);
    }

    // Role ids in the order in which the record lists the members. Needs a loaded guild, since
    // neither the guild nor its map is checked.
    std::vector<std::string> RoleIds() const {
        std::vector<std::string> roles;
        for (const auto& [entityId, roleId] : *m_Guilds->CurrentGuild()->PlayerRolesMap)
            roles.push_back(roleId);
        return roles;
    }

    // Takes 0 for Bo and 1 for Cy; any other index throws.
    EntityKey KeyOf(int member) const { return {m_Ids.at(member), "player"}; }

    ::Ref<Guilds> m_Guilds;
    // The load events in order, as in "started found ".
    std::string m_Heard;
    std::string m_GroupId;
    std::vector<std::string> m_Ids;
};

// With no guild there is still an answer to every question here: the lowest rank, no leaders and
// no next reward, although the login came with claimed rewards.
TEST_F(GuildManagerTest, APlayerInNoGuildCompletesTheLoadWithNone) {
    Load();
    EXPECT_EQ(m_Heard, "started none ");
    EXPECT_FALSE(m_Guilds->CurrentGuild());
    EXPECT_EQ(m_Guilds->GetMyRole(), GuildRole::Soldier);
    EXPECT_EQ(m_Guilds->GetLeaderAmount(), 0);
    EXPECT_FALSE(Find<GuildRewards>()->GetNextReward());
}

// The order of the roles is the order of joining. An id that is not in the guild reads as Soldier,
// so a caller cannot tell a stranger from a soldier by rank.
TEST_F(GuildManagerTest, TheLoadReadsTheGuildItsMessageItsRanksAndItsMembersProfiles) {
    FoundOwls();
    EXPECT_EQ(m_Heard, "started found ");
    const Guild& guild = *m_Guilds->CurrentGuild();
    EXPECT_EQ(guild.GroupId, m_GroupId);
    EXPECT_EQ(guild.GuildName, "Owls");
    EXPECT_EQ(guild.GuildMessage, "") << "a group without the object holds an empty message, not none";
    EXPECT_THAT(RoleIds(), ElementsAre("admins", "Lieutenant", "members"));
    EXPECT_EQ(guild.GuildMembers(), 3);
    EXPECT_EQ(guild.PlayerProfilesMap->size(), 3u);
    EXPECT_EQ(guild.GetLeaderName(), "Ada");
    EXPECT_EQ(m_Guilds->GetMyRole(), GuildRole::Leader);
    EXPECT_EQ(m_Guilds->GetRole(m_Ids[0]), GuildRole::Lieutenant);
    EXPECT_EQ(m_Guilds->GetRole("nobody"), GuildRole::Soldier);
    EXPECT_EQ(m_Guilds->GetLeaderAmount(), 1);

    GuildBaseData summary;
    Tracked owner;
    // The summary comes back through its own callback, which writes to a local; `owner` and
    // `summary` therefore have to live until the wait is over.
    m_Guilds->GetGuildBaseData(m_GroupId, {&owner, [&](const GuildBaseData& read) { summary = read; }}, {});
    WaitSeconds(1);
    EXPECT_EQ(summary.GuildName, "Owls");
    EXPECT_EQ(summary.GuildMembers, 3);
}

// The requests go out back to back without waiting, and their outcomes are compared in any order.
// The record is then checked twice: as the answers have patched it, and as a fresh load reads it.
TEST_F(GuildManagerTest, AnAnswerChangesOfTheRecordOnlyWhatItNames) {
    FoundOwls();
    std::vector<std::string> outcomes;
    Tracked owner;
    // The name is copied into the callback, because the parameter is gone by the time the answer
    // arrives.
    const auto done = [&](std::string action) {
        return Callback<>{&owner, [&, action] { outcomes.push_back(action); }};
    };
    const ErrorCallback failed{&owner, [&] { outcomes.push_back("failed"); }};

    // Cy rises from members to Lieutenant and Bo falls to members before being kicked, so the
    // patched record reads admins, members, Lieutenant. The later load drops Bo and leaves admins,
    // Lieutenant.
    m_Guilds->ChangePlayerRole(KeyOf(1), true, done("promoted"), failed);
    m_Guilds->ChangePlayerRole(KeyOf(0), false, done("demoted"), failed);
    m_Guilds->KickFromGuild(KeyOf(0), done("kicked"), failed);
    m_Guilds->ChangeGuildName("Hawks", done("renamed"), failed);
    m_Guilds->EditGuildMessage("Hunt at dawn");
    EXPECT_EQ(m_Guilds->CurrentGuild()->GuildMessage, "Hunt at dawn") << "at once";
    m_Guilds->LeaveGuild(done("left"), failed);
    WaitSeconds(5);

    EXPECT_THAT(outcomes, UnorderedElementsAre("promoted", "demoted", "kicked", "renamed", "failed"))
        << "the only leader cannot leave while others stay";
    const Guild& guild = *m_Guilds->CurrentGuild();
    EXPECT_THAT(RoleIds(), ElementsAre("admins", "members", "Lieutenant")) << "the kicked member is kept until a load";
    EXPECT_EQ(guild.GuildName, "Hawks");
    EXPECT_EQ(guild.PlayerProfilesMap->size(), 3u);

    Load();
    EXPECT_THAT(RoleIds(), ElementsAre("admins", "Lieutenant"));
    EXPECT_EQ(m_Guilds->CurrentGuild()->GuildMessage, "Hunt at dawn");
    EXPECT_EQ(m_Guilds->CurrentGuild()->GuildName, "Hawks");
}

// Alone in the guild, the leader may leave, which the guild of three refuses. The guild's row goes
// too, so nothing is left without members.
TEST_F(GuildManagerTest, TheLastMemberDeletesTheGuildAndLeavesWithoutOne) {
    OnServer([&](server::Context& context) {
        m_GroupId = server::GroupStore(context).Create("Owls", Find<BackendAuthentication>()->GetPlayerId()).Group.Id;
    });
    Load();
    std::string outcomes;
    Tracked owner;
    // No failure callback is given; a refusal would show as an empty `outcomes`.
    m_Guilds->LeaveGuild({&owner, [&] { outcomes += "left"; }}, {});
    WaitSeconds(1);
    EXPECT_EQ(outcomes, "left");
    EXPECT_FALSE(m_Guilds->CurrentGuild());
    OnServer(
        [&](server::Context& context) { EXPECT_EQ(context.Sql().QueryValue("SELECT COUNT(*) FROM guilds").Int(), 0); });
}

// The leave is sent while the load is still under way. That load then reports neither "found" nor
// "none", so code that waits for OnLoadCompleted must not count on it after a leave.
TEST_F(GuildManagerTest, ALoadThatMeetsAGuildLeftMeanwhileEndsWithoutAWord) {
    OnServer([&](server::Context& context) {
        server::GroupStore(context).Create("Owls", Find<BackendAuthentication>()->GetPlayerId());
    });
    Load();
    m_Heard.clear();
    m_Guilds->LoadCurrentGuild();
    m_Guilds->LeaveGuild({}, {});
    WaitSeconds(1);
    EXPECT_EQ(m_Heard, "started ");
    EXPECT_FALSE(m_Guilds->CurrentGuild());
}

// The server's copy of the name is changed and the record of claimed rewards deleted behind the
// client's back. Logging in again writes Ada's name back, and the count stays at 3 instead of
// falling to zero, which would offer the rewards a second time.
TEST_F(GuildManagerTest, EachLoginPublishesTheNameAndKeepsTheClaimedRewardsThatItCannotRead) {
    const std::string ada = Find<BackendAuthentication>()->GetPlayerId();
    OnServer([&](server::Context& context) {
        // Values are stored as JSON text, so the name carries its own quotes.
        context.Objects(ada).Set("DisplayName", "\"Someone else\"");
        context.Sql().Execute("DELETE FROM records WHERE key = 'guild_rewards'");
    });
    Find<BackendAuthentication>()->Authenticate();
    WaitSeconds(5);
    OnServer([&](server::Context& context) { EXPECT_EQ(context.Objects(ada).Get("DisplayName"), "\"Ada\""); });
    EXPECT_EQ(Find<GuildRewards>()->RewardsClaimed(), 3);
}

// Ids other than "admins" and "members" rank as Lieutenant here, even an empty one. Converting
// back is therefore not exact: "Officers" becomes Lieutenant and then "Lieutenant". Steps stop at
// either end, so promoting a Leader changes nothing.
TEST(GuildRolesTest, RoleIdsReadAsRanksAndRanksMoveOneStepAtMost) {
    using namespace GuildRules;
    for (const auto& [roleId, rank] : {std::pair{"admins", GuildRole::Leader},
                                       {"members", GuildRole::Soldier},
                                       {"Lieutenant", GuildRole::Lieutenant},
                                       {"Officers", GuildRole::Lieutenant},
                                       {"", GuildRole::Lieutenant}})
        EXPECT_EQ(ConvertToRole(roleId), rank) << roleId;
    EXPECT_STREQ(ConvertToId(GuildRole::Leader), "admins");
    EXPECT_STREQ(ConvertToId(GuildRole::Lieutenant), "Lieutenant");
    EXPECT_STREQ(ConvertToId(GuildRole::Soldier), "members");
    EXPECT_EQ(GetNextRole(GuildRole::Leader), GuildRole::Leader);
    EXPECT_EQ(GetNextRole(GuildRole::Soldier), GuildRole::Lieutenant);
    EXPECT_EQ(GetPreviousRole(GuildRole::Soldier), GuildRole::Soldier);
    EXPECT_EQ(GetPreviousRole(GuildRole::Leader), GuildRole::Lieutenant);
    EXPECT_EQ(GuildUI::GetGuildString(GuildString::GuildIdInvalid), "Invalid Guild id");
    // A value outside the enum yields an empty text.
    EXPECT_EQ(GuildUI::GetGuildString(static_cast<GuildString>(9)), "");
}

TEST(GuildTabsTest, EachPageHasATabThatItsGuildAndRankShow) {
    struct Case {
        SocialCategory Page;
        bool InGuild;
        GuildRole Rank;
        bool Shown;
    };
    // Applications need a guild and at least a Lieutenant, invitations show to those without a
    // guild, and a Leader's rank does not open the guild's page when there is no guild.
    for (const Case& c : {Case{SocialCategory::GuildInfo, true, GuildRole::Soldier, true},
                          {SocialCategory::GuildInfo, false, GuildRole::Leader, false},
                          {SocialCategory::Applications, true, GuildRole::Soldier, false},
                          {SocialCategory::Applications, true, GuildRole::Lieutenant, true},
                          {SocialCategory::Invitations, true, GuildRole::Leader, false},
                          {SocialCategory::Invitations, false, GuildRole::Soldier, true},
                          {SocialCategory::NoGuildInfoUI, false, GuildRole::Soldier, true}}) {
        const SocialCategoryUI* tab = GuildUI::GetCategoryUI(c.Page);
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->Category, c.Page);
        EXPECT_EQ(tab->IsVisibleTo(c.InGuild, c.Rank), c.Shown) << static_cast<int>(c.Page) << " " << c.InGuild;
    }
    EXPECT_EQ(GuildUI::GetCategoryUI(static_cast<SocialCategory>(9)), nullptr);
}

// A valid JSON string is unescaped. Anything else loses one quote at either end if it has one, and
// a quote in the middle stays: "a"b" reads as a"b.
TEST(ObjectStringTest, AStoredTextReadsWithoutItsQuotes) {
    for (const auto& [stored, text] : {std::pair{"\"Bob\"", "Bob"},
                                       {"\"half", "half"},
                                       {"half\"", "half"},
                                       {"\"a\"b\"", "a\"b"},
                                       {"\"\"", ""},
                                       {"plain", "plain"},
                                       // A JSON string reads as written, escapes and all.
                                       {R"("say \"hi\" \\o/")", R"(say "hi" \o/)"}}) {
        const EntityProfileObject fromProfile{"DisplayName", stored};
        const EntityDataObject fromObjects{"DisplayName", stored};
        EXPECT_EQ(BackendGroups::ParseObjectString(&fromProfile), text) << stored;
        EXPECT_EQ(BackendGroups::ParseObjectString(&fromObjects), text) << stored;
    }
    // The casts choose between the two overloads; a bare nullptr would fit both.
    EXPECT_EQ(BackendGroups::ParseObjectString(static_cast<const EntityProfileObject*>(nullptr)), "");
    EXPECT_EQ(BackendGroups::ParseObjectString(static_cast<const EntityDataObject*>(nullptr)), "");
}

// Listed are s, a soldier, then a and b, both leaders, so a is the leader who is named. While a's
// name is missing the result is empty, even though b's is known; there is no fallback to the next
// leader.
TEST(GuildRecordTest, TheLeaderIsTheFirstListedAndNamedByTheirObject) {
    Guild guild;
    // Neither map exists yet at this point, and that too gives an empty name.
    EXPECT_EQ(guild.GetLeaderName(), "");
    guild.PlayerRolesMap.emplace();
    (*guild.PlayerRolesMap)["s"] = "members";
    (*guild.PlayerRolesMap)["a"] = "admins";
    (*guild.PlayerRolesMap)["b"] = "admins";
    guild.PlayerProfilesMap.emplace();
    EXPECT_EQ(guild.GetLeaderName(), "") << "without the leader's profile";
    (*guild.PlayerProfilesMap)["b"].Objects["DisplayName"] = {"DisplayName", "\"Bea\""};
    (*guild.PlayerProfilesMap)["a"] = {};
    EXPECT_EQ(guild.GetLeaderName(), "") << "a profile without the object";
    (*guild.PlayerProfilesMap)["a"].Objects["DisplayName"] = {"DisplayName", "\"Al\""};
    EXPECT_EQ(guild.GetLeaderName(), "Al");
}

} // namespace

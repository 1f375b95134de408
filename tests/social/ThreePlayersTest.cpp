/*
 * Plays three accounts through guilds, friends and leaderboard prizes on a real server process
 * with one database file. SetUp writes the accounts straight into that file, and As then restarts
 * the game as one of them and drives its screens by script. What one player does reaches the next
 * only through the server, so the order of the As calls is the story being tested. Checks such as
 * Gems and Sees read the game that is running, and so belong to the player of the latest As.
 */
#include "drive/ServerProcess.h"
#include "foundation/tooltips/TooltipUI.h"
#include "net/DeviceId.h"
#include "rewards/currency/PlayerCurrency.h"
#include "server/frame/Context.h"
#include "server/host/Server.h"
#include "server/player/Accounts.h"
#include "server/player/PreparedAccount.h"
#include "support/SessionTest.h"

namespace {

/// Ada, Bo and Cy take turns at one screen, each with a device id of their own, on one dedicated server.
class ThreePlayersTest : public ScreenTest {
protected:
    void SetUp() override {
        EditStore([&](server::Context& context) {
            // The loop variable is a std::string, so the comparisons with "Ada" and "Bo" below
            // compare text and not pointers.
            for (const std::string name : {"Ada", "Bo", "Cy"}) {
                // Each player's device id lives in a folder of their own, from which As later
                // copies it.
                std::filesystem::create_directory(DataFolder() / name);
                server::Player player = server::Accounts(context).FindOrCreate(
                    server::Credential::Device, net::LoadDeviceId(DataFolder() / name, m_Server.Url()));
                nlohmann::json account = VeteranAccount();
                account["DisplayName"] = name;
                // Ada leads with 7 wins while Bo and Cy tie on 1, which settles who comes first
                // when the week is closed.
                account["Statistics"]["Ranked_Wins"] = name == "Ada" ? 7 : 1;
                if (name == "Bo")
                    account["ReadOnlyData"]["equipment"] = "1327x2_";
                server::PrepareAccount(context, player, account);
            }
        });
    }

    // Runs the edit on the database file while the server process is down. The in-process Server
    // is a temporary that is gone by the end of its statement, so it has let go before the process
    // starts again. Any game session open at that moment loses its server.
    void EditStore(const std::function<void(server::Context&)>& edit) {
        m_Server.Kill();
        server::Server({.Database = m_Database}).Transact(edit);
        m_Server.Start();
    }

    // Switches the one screen to another player and runs the script there. The game is restarted
    // first, and the device id and the clock are put in place before the launch, because the login
    // that follows depends on both.
    void As(const std::string& name, std::string_view script) {
        SCOPED_TRACE(name);
        Restart();
        copy_file(DataFolder() / name / "device-id", DataFolder() / "device-id",
                  std::filesystem::copy_options::overwrite_existing);
        // The last player's note of their login would take the new key for a stolen one.
        std::filesystem::remove(DataFolder() / "device-id.login");
        // The phone's clock agrees with the server's, which keeps the real time.
        Time::ShiftWallClock(std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now()) -
                             Time::UtcNow());
        LaunchGame({.ServerUrl = m_Server.Url()});
        EnterMenuPastTheOffer();
        Drive(script);
    }

    // Reads the balance that the running game holds, not the server's store.
    static int Gems() { return Find<PlayerCurrency>()->GetAmount(CurrencyType::Hard); }

    // Must stay declared above m_Server: members are initialised in order of declaration, and the
    // server is built from this path.
    const std::string m_Database = DataFolder() / "hosted.sqlite";
    ServerProcess m_Server{m_Database};
};

TEST_F(ThreePlayersTest, AGuildIsFoundedAppliedToJoinedByInvitationAndRun) {
    // The name carries markup tags, and the scripts look for them as literal text, so a screen
    // that rendered them would fail the wait.
    As("Ada", R"(tap guildButton
                 tap createGuild
                 tap promptInput
                 type <u>Owls</u>
                 tap promptConfirm
                 until "<u>Owls</u>"
                 tap editMessage
                 tap promptInput
                 type Hoot at dusk
                 tap promptConfirm
                 until "Hoot at dusk"
                 tap invitePlayer
                 tap promptInput
                 type Cy
                 tap promptConfirm
                 until gone promptConfirm
                 wait 1)");
    // Bo only applies here; he is no member until Ada accepts him in her next session.
    As("Bo", R"(tap guildButton
                tap applyToGuild
                tap promptInput
                type <u>Owls</u>
                tap promptConfirm
                until gone promptConfirm
                wait 1)");
    // The count is 1/20 before Cy accepts, as Bo's open application takes no place, and 2/20
    // after. The window still offers createGuild right after the acceptance, so it is closed and
    // opened again to show the guild.
    As("Cy", R"(tap guildButton
                tap tabInvitations
                until "Expires in 6d"
                tap request0
                until "<u>Owls</u>   ·   1/20   ·   ??"
                tap confirm
                until createGuild
                tap back
                tap guildButton
                until "2/20"
                until "Hoot at dusk")");
    // Cy is a plain member, so the leader's controls must be missing. Sees does not wait, which is
    // why the script above first waits for the guild's own text.
    for (const char* hidden : {"createGuild", "renameGuild", "invitePlayer", "editMessage", "tabApplications"})
        EXPECT_FALSE(Sees(hidden)) << hidden;

    // Accepting Bo makes three members, and a leader with others in the guild is refused when
    // leaving. After the kick the open list still says 3/20; only reopening the window shows 2/20.
    As("Ada", R"(tap guildButton
                 tap tabApplications
                 tap request0
                 tap confirm
                 until gone confirm
                 tap tabGuildInfo
                 tap leaveGuild
                 tap confirm
                 until "Promote someone to leader before leaving!"
                 tap cancel
                 tap back
                 tap guildButton
                 tap tabGuildMembers
                 until "Guild Members 3/20"
                 tap "Bo"
                 tap promote
                 until "Lieutenant"
                 tap "Cy"
                 tap kick
                 until gone kick
                 until "Guild Members 3/20"
                 tap back
                 tap guildButton
                 tap tabGuildMembers
                 until "Guild Members 2/20"
                 tap "Bo"
                 tap demote
                 until gone demote
                 until gone "Lieutenant"
                 tap tabGuildInfo
                 tap renameGuild
                 tap promptInput
                 type Owlets
                 tap promptConfirm
                 until "Owlets")");
    EXPECT_EQ(Gems(), 1000);
    As("Bo", R"(tap guildButton
                until "Owlets"
                until "Hoot at dusk"
                tap leaveGuild
                tap confirm
                until createGuild)");
    // Cy was kicked while away, and learns of it by being offered a new guild.
    As("Cy", "tap guildButton\nuntil createGuild");
    // With Bo and Cy gone the count is 1/20, and the same leader who was refused before may now
    // leave.
    As("Ada", R"(tap guildButton
                 until "1/20"
                 tap leaveGuild
                 tap confirm
                 until createGuild)");
    EditStore([](server::Context& context) {
        EXPECT_EQ(context.Sql().QueryValue("SELECT COUNT(*) FROM guilds").Int(), 0) << "the last to leave ends it";
    });
}

TEST_F(ThreePlayersTest, AFriendIsAddedSeenInTheirGearUnderANewNameAndRemoved) {
    // The request goes out before the rename, so Ada must be shown the current name. The typed
    // text is added to the name already in the prompt: "Bo" and "_O'Neil-2" give "Bo_O'Neil-2".
    As("Bo", R"(tap friendsButton
                tap addFriend
                tap promptInput
                type Ada
                tap promptConfirm
                until "Friend request sent"
                tap back
                tap settings
                tap changeName
                tap promptInput
                type _O'Neil-2
                tap promptConfirm
                until gone promptConfirm
                until changeName)");
    // The raw string needs a delimiter of its own, because the quoted "Friends (1)" contains the
    // very characters that would end a plain one.
    As("Ada", R"drive(tap friendsButton
                      until "No friends found"
                      tap requestsTab
                      tap acceptFriend0
                      until "No requests found"
                      tap friendsTab
                      until "Friends (1)"
                      tap "Bo_O'Neil-2"
                      until profileMainHand)drive");
    bool hasTooltip = false;
    // The tooltip is sampled during the hold, while the finger is still down.
    GetDriver().Hold(GetDriver().Await("profileMainHand"), 1, [&] { hasTooltip = Find<TooltipUI>()->IsShown(); });
    EXPECT_TRUE(hasTooltip);
    // The flag is still true from the first hold, so this one must really run its callback and
    // find no tooltip for the check to pass.
    GetDriver().Hold(GetDriver().Await("profileHead"), 1, [&] { hasTooltip = Find<TooltipUI>()->IsShown(); });
    EXPECT_FALSE(hasTooltip) << "Ada wears a helmet, but Bo does not";
    // Continues in Ada's open session, without a restart. Straight after the removal the same name
    // is still answered with "Already added"; changing to another tab and back comes before the
    // request that succeeds.
    Drive(R"drive(tap close
                  tap removeFriend0
                  until "Are you sure you want to remove Bo_O'Neil-2 from you friends?"
                  tap confirm
                  until "Friend removed"
                  until "No friends found"
                  until "Friends (0)"
                  tap addFriend
                  tap promptInput
                  type Bo_O'Neil-2
                  tap promptConfirm
                  until "Already added"
                  tap close
                  tap requestsTab
                  tap friendsTab
                  until "No friends found"
                  tap addFriend
                  tap promptInput
                  type Bo_O'Neil-2
                  tap promptConfirm
                  until "Friend request sent")drive");
}

TEST_F(ThreePlayersTest, AWeeksEndPaysEachRankItsPrizeAndTheWinnerOnce) {
    // Without a WHERE clause this closes the period of every leaderboard at once.
    EditStore([](server::Context& context) { context.Sql().Execute("UPDATE leaderboard_periods SET ends = 1"); });
    As("Ada", R"(tap mailButton
                 until "Weekly Wins: rank 1"
                 tap close
                 tap leaderboardsButton
                 until rank1
                 tap boardRanked_Wins
                 until "No Entries"
                 until "Previous Winner"
                 until "Ada")");
    EXPECT_EQ(Gems(), 1600);
    As("Bo", R"(tap mailButton
                until "Weekly Wins: rank 2"
                tap close
                tap leaderboardsButton
                until rank1
                tap boardRanked_Wins
                until "Previous Winner"
                until "Ada")");
    // Both accounts start from the same VeteranAccount balance, so 1600 against 1560 means that
    // the first rank pays 40 more than the second.
    EXPECT_EQ(Gems(), 1560);

    // Waiting for the menu matters: without it the mail button could be missing merely because
    // nothing is shown yet. The unchanged 1600 proves that a second login pays nothing more.
    As("Ada", "until guildButton");
    EXPECT_FALSE(Sees("mailButton"));
    EXPECT_EQ(Gems(), 1600);
}

} // namespace

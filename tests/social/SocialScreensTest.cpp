/*
 * Plays the social windows of the main menu as a user would: guilds, friends, profiles,
 * leaderboards and mail. Most tests log a player in with chosen records, add other players or rows
 * through OnServer, drive the menu with a script of taps and waits, and then compare what is shown
 * with what the server has stored. A record changed on the server has to be in place before the
 * window that reads it is opened. The tests at the end need no menu and cover scroll positions,
 * member order, letters and age texts.
 */
#include "contract/ExperienceCurve.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "engine/quick/QuickDisplay.h"
#include "foundation/popups/ProcessPanelUI.h"
#include "foundation/time/DateTimeUtility.h"
#include "net/BackendClient.h"
#include "rewards/currency/PlayerCurrency.h"
#include "server/frame/Context.h"
#include "server/player/Accounts.h"
#include "server/player/PreparedAccount.h"
#include "server/social/GroupStore.h"
#include "session/gateway/BackendLink.h"
#include "session/login/BackendAuthentication.h"
#include "social/friends/BackendFriends.h"
#include "social/guilds/GuildRewards.h"
#include "social/guilds/Guilds.h"
#include "social/guilds/screens/GuildMembersUI.h"
#include "social/guilds/screens/GuildUI.h"
#include "social/leaderboards/BackendLeaderboard.h"
#include "social/leaderboards/LeaderboardList.h"
#include "social/leaderboards/LeaderboardSingleUI.h"
#include "social/mail/MailBox.h"
#include "social/profile/BackendProfileUI.h"
#include "social/widgets/AgeTexts.h"
#include "support/HeroMenuTest.h"
#include "support/Pictures.h"

#include <QColor>
#include <QQuickItem>

using namespace testing;
using namespace std::chrono;

namespace {

class SocialScreensTest : public HeroMenuTest {
protected:
    // Creates another account on the server without logging it in, and returns its id. The name
    // also serves as the device credential, so the same name gives the same account.
    std::string AddPlayer(const std::string& name, const nlohmann::json& statistics) {
        std::string id;
        OnServer([&](server::Context& context) {
            server::Player player = server::Accounts(context).FindOrCreate(server::Credential::Device, name);
            server::PrepareAccount(context, player, {{"DisplayName", name}, {"Statistics", statistics}});
            id = player.Id();
        });
        return id;
    }

    /// The colour that a row of a list is tinted with; white for none.
    QColor TintOf(const QString& row) {
        // A row that is not there gives an invalid colour, which equals neither white nor a mark,
        // so a missing row fails either comparison.
        const QQuickItem* item = FindItem(GetDriver().Display().Canvas(), row);
        if (!item)
            return {};
        const bool isMarked = item->property("row").toMap().value("marked").toBool();
        return isMarked ? item->property("markColor").value<QColor>() : QColor(Qt::white);
    }

    /// What a shown row of a list was given to show.
    QVariantMap RowOf(const QString& row) {
        // Searches depth first and leaves out hidden branches, because several windows use the
        // same row names, such as rank1, and a closed one must not answer. An absent row gives an
        // empty map whose values read as false, so a test waits for the row before it asks.
        const std::function<const QQuickItem*(const QQuickItem&)> findShown = [&](const QQuickItem& item) {
            if (!item.isVisible())
                return static_cast<const QQuickItem*>(nullptr);
            if (item.objectName() == row)
                return &item;
            for (const QQuickItem* child : item.childItems()) {
                if (const QQuickItem* found = findShown(*child))
                    return found;
            }
            return static_cast<const QQuickItem*>(nullptr);
        };
        const QQuickItem* item = findShown(*GetDriver().Display().Canvas().parentItem());
        return item ? item->property("row").toMap() : QVariantMap();
    }

    // Typing adds to what the prompt already holds: after "Ow" is refused, "l" makes it "Owl".
    void Answer(const std::string& text) { Drive("tap promptInput\ntype " + text + "\ntap promptConfirm"); }
    // The wait lets the old menu go, so that its guildButton does not satisfy the `until`.
    void ReloadMenu() {
        Scenes::Load(SceneNames::MainMenu);
        Drive("wait 1\nuntil guildButton");
    }
};

// Founding costs 250, so 499 gems leave 249, one too few for paying that much again. The three
// answers build up one name: "Ow" is too short, "Owl" is taken by the inserted row, and "Owls"
// passes.
TEST_F(SocialScreensTest, FoundingAGuildChecksTheNameAndTheGemsAndARefusalCostsNothing) {
    LogInAs({{"Currencies", {{"HC", 499}}}});
    OnServer([](server::Context& context) {
        context.Sql().Execute("INSERT INTO guilds (id, name, name_key) VALUES ('1', 'Owl', 'owl')");
    });
    Drive("tap guildButton\ntap createGuild");
    Answer("Ow");
    Drive(R"(until "Guild name must have atleast 3 characters")");
    Answer("l");
    Drive(R"(until "Guild name is already in use")");
    Answer("s");
    Drive("until \"Owls\"\ntap renameGuild");
    Answer("Hawks");
    Drive(R"(until "Not enough gems")");
    // Both the client's balance and the stored one are compared, as either could drift from the
    // other after a refusal.
    EXPECT_EQ(Find<PlayerCurrency>()->GetAmount(CurrencyType::Hard), 249);
    EXPECT_EQ(Stored()["Currencies"]["HC"], 249);
}

// The load is started by hand and the window opened in the same breath. The window must show the
// process panel and join the running load; a count of 2 would mean that it had started its own.
TEST_F(SocialScreensTest, OpeningTheGuildWindowDuringALoadWaitsForThatLoad) {
    LogInAs(nlohmann::json::object());
    Drive("until guildButton");
    int loads = 0;
    Guilds& guilds = *Find<Guilds>();
    guilds.OnLoadStarted.Subscribe(&guilds, [&] { ++loads; });
    guilds.LoadCurrentGuild();
    Find<GuildUI>()->OpenGuildPanelClick(true);
    EXPECT_TRUE(Find<ProcessPanelUI>()->IsActive());
    Drive("until createGuild");
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(Find<ProcessPanelUI>()->IsActive());
}

TEST_F(SocialScreensTest, AGuildMessageShowsAtOnceAndALongOneIsRefused) {
    LogInAs({{"Currencies", {{"HC", 250}}}});
    Drive("tap guildButton\ntap createGuild");
    Answer("Owls");
    Drive("until editMessage\ntap editMessage");
    // One letter over the limit of 60.
    Answer(std::string(61, 'x'));
    Drive(R"(until "Max length is 60 characters")");
    // The prompt is closed and opened again because Answer would add to the refused letters still
    // in it.
    Drive("tap close\ntap editMessage");
    Answer("Raid at dusk");
    // Read straight after the tap, without waiting for the server, whose copy is checked further
    // down.
    EXPECT_EQ(Find<Guilds>()->CurrentGuild()->GuildMessage, "Raid at dusk");
    EXPECT_FALSE(Find<ProcessPanelUI>()->IsActive()) << "the page does not wait for the answer";
    Drive(R"(until "Raid at dusk")");
    OnServer([](server::Context& context) {
        EXPECT_EQ(context.Sql().QueryValue("SELECT value FROM records WHERE key = 'GuildMessage'").Text(),
                  "\"Raid at dusk\"");
    });
}

TEST_F(SocialScreensTest, TheShownPagesTabIsBlueAndTheOthersKeepTheirOwnColour) {
    LogInAs({{"Currencies", {{"HC", 250}}}});
    Drive("tap guildButton\ntap createGuild");
    Answer("Owls");
    Drive("until leaveGuild");
    // Finds the first sprite below a tab, depth first, whose name begins with "glyph/", passing
    // over other pictures. The part after the colon is the colour, which is what the test
    // compares. A missing tab gives an empty text.
    const auto glyphOf = [&](const QString& tab) {
        const std::function<QString(const QQuickItem&)> sprite = [&](const QQuickItem& item) {
            const QString drawn = item.property("sprite").toString();
            if (drawn.startsWith("glyph/"))
                return drawn;
            for (const QQuickItem* child : item.childItems()) {
                if (const QString found = sprite(*child); !found.isEmpty())
                    return found;
            }
            return QString();
        };
        const QQuickItem* item = FindItem(GetDriver().Display().Canvas(), tab);
        return item ? sprite(*item).toStdString() : "";
    };
    EXPECT_EQ(glyphOf("tabGuildInfo"), "glyph/scroll-unfurled:blue");
    EXPECT_EQ(glyphOf("tabGuildMembers"), "glyph/three-friends:bone");
    Drive("tap tabGuildMembers\nwait 0.5");
    EXPECT_EQ(glyphOf("tabGuildInfo"), "glyph/scroll-unfurled:bone");
    EXPECT_EQ(glyphOf("tabGuildMembers"), "glyph/three-friends:blue");
}

// Both requests end without any notice, whether the name exists, as Larks does, or not, as with
// Nobody. That the application did arrive is seen in the database alone.
TEST_F(SocialScreensTest, AnInvitationOrAnApplicationGetsNoAnswerButItsSound) {
    LogInAs({{"Currencies", {{"HC", 250}}}});
    const std::string ada = AddPlayer("Ada", nlohmann::json::object());
    OnServer([&](server::Context& context) { server::GroupStore(context).Create("Larks", ada); });
    // Waits a second before looking, so that a notice which came late would still be caught.
    const auto answered = [this] {
        WaitSeconds(1);
        return Sees("\"Player not found\"") || Sees("\"Invitation sent\"") || Sees("\"Application sent\"");
    };
    Drive("tap guildButton\ntap applyToGuild");
    Answer("Larks");
    EXPECT_FALSE(answered());
    OnServer([](server::Context& context) {
        EXPECT_EQ(context.Sql().QueryValue("SELECT COUNT(*) FROM guild_requests WHERE kind = 'application'").Int(), 1);
    });
    Drive("tap createGuild");
    // A pending application does not keep the player from founding a guild.
    Answer("Owls");
    Drive("until invitePlayer");
    EXPECT_FALSE(Sees("\"Leader can set a message for the guild\"")) << "the guild's message is known, and empty";
    Drive("tap invitePlayer");
    Answer("Nobody");
    EXPECT_FALSE(answered());
}

// Nine rewards are claimed at the start and the balance is zero, so a balance of 500 after the
// relaunch shows that the reward was granted and that it was granted once.
TEST_F(SocialScreensTest, AClaimedGuildRewardIsGrantedOnceAndStaysClaimed) {
    LogInAs({{"UserData", {{"guild_rewards", "9"}}}, {"Currencies", {{"SC", 0}}}});
    Drive("tap guildButton\ntap createGuild");
    Answer("Owls");
    // The window is closed before the guild's experience is changed, so that opening it again
    // reads the new total.
    Drive("until leaveGuild\ntap back");
    OnServer([](server::Context& context) { context.Sql().Execute("UPDATE guilds SET experience = 30100"); });

    // The second row is reward 11, the first of the list again.
    Drive("tap guildButton\ntap tabGuildRewards\nuntil \"30100/32500\"\ntap claimGuildReward1\nuntil obtainedItem");
    Drive("wait 2\ntap obtainedItem\nuntil gone obtainedItem\nuntil claimGuildReward0");
    EXPECT_FALSE(Sees("claimGuildReward1")) << "the page shows what is left to claim";
    // The relaunch drops what the client held in memory; the claim has to come back from what was
    // saved.
    Relaunch();
    Step(5);
    EXPECT_EQ(Stored()["Currencies"]["SC"], 500);
    EXPECT_THAT(Find<GuildRewards>()->GetUnclaimedRewards(), ElementsAre(GuildRewards::GetReward(2)));
}

// With a ticket the server does not accept, the reads fail. Each window must say so and still let
// the player go back, which the script proves by opening the next one from the menu.
TEST_F(SocialScreensTest, AFailedReadLeavesEveryWindowUsable) {
    LogInAs(nlohmann::json::object());
    Drive("until guildButton");
    // Saving comes first, so that no unsent change is left waiting when the ticket is replaced.
    SaveEverything();
    BackendLink::Current().Client().SetSessionTicket("ended");
    Drive(R"(tap guildButton
             tap tabInvitations
             until "Fetching invitations failed"
             tap back
             tap friendsButton
             until "Failed to fetch"
             tap back
             tap leaderboardsButton
             until "Failed to fetch Leaderboard"
             until friendsOnly)");
}

// A refused session is neither success nor failure to the caller: the request is held until the
// player logs in again, so neither callback may run. A caller that shows the process panel cannot
// rely on its callbacks to hide it, which is why the panel must be gone by itself.
TEST_F(SocialScreensTest, AFriendCallWhoseSessionIsRefusedIsNeverTakenForASuccess) {
    LogInAs(nlohmann::json::object());
    const std::string ada = AddPlayer("Ada", nlohmann::json::object());
    Drive("until guildButton");
    SaveEverything();
    BackendLink::Current().Client().SetSessionTicket("ended");
    std::string outcomes;
    Tracked owner;
    // Shown by hand here, as a window would do before its call.
    Find<ProcessPanelUI>()->Show();
    Find<BackendFriends>()->SendFriendRequest(ada, {&owner, [&] { outcomes += "sent "; }},
                                              {&owner, [&] { outcomes += "failed "; }});
    Drive("until logInAgain");
    // Gives a late callback time to run before its absence is taken as the result.
    WaitSeconds(3);
    EXPECT_EQ(outcomes, "");
    EXPECT_FALSE(Find<ProcessPanelUI>()->IsActive()) << "the request waits for a new login, not behind the panel";
    OnServer([&](server::Context& context) {
        EXPECT_EQ(context.Sql().Query("SELECT 1 FROM friends WHERE friend_id = ?", ada).size(), 0u);
    });
}

// Ada has no statistics and still shows as level 1, while Bo's request shows no level at all,
// neither 1 nor the one his 100000 experience gives.
TEST_F(SocialScreensTest, AFriendWithoutRecordsIsJustSeenAtLevelOneAndARequestShowsNoLevel) {
    LogInAs(nlohmann::json::object());
    const std::string ada = AddPlayer("Ada", nlohmann::json::object());
    const std::string bo = AddPlayer("Bo", {{"Experience", 100000}});
    const std::string me = Find<BackendAuthentication>()->GetPlayerId();
    OnServer([&](server::Context& context) {
        // A friendship takes two rows, one for each side; a request takes one, in which the other
        // player is the requester.
        context.Sql().Execute("INSERT INTO friends VALUES (?, ?, 'confirmed', 0), (?, ?, 'confirmed', 0)", me, ada, ada,
                              me);
        context.Sql().Execute("INSERT INTO friends VALUES (?, ?, 'requester', ?)", me, bo, context.UnixTime());
    });
    Drive("tap friendsButton\nuntil \"Ada\"\nuntil \"Last login: 0 min ago\"\nuntil \"Level 1\"");
    // The extra second lets a level that arrives after the name appear, if there were one.
    Drive("tap requestsTab\nuntil \"Bo\"\nwait 1");
    EXPECT_FALSE(Sees("\"Level 1\"") || Sees("\"Level " + std::to_string(ExperienceCurve::GetLevel(100000)) + "\""));
}

// The counts in both tab titles must be right after a fetch for either tab. With twenty friends,
// adding the same twenty again would reach the limit of forty and have the acceptance refused, so
// "Friend added" proves the counts were started afresh.
TEST_F(SocialScreensTest, EachFetchCountsTheFriendsAndRequestsAfreshWhicheverTabItServes) {
    LogInAs(nlohmann::json::object());
    const std::string me = Find<BackendAuthentication>()->GetPlayerId();
    const std::string bo = AddPlayer("Bo", nlohmann::json::object());
    OnServer([&](server::Context& context) {
        context.Sql().Execute("INSERT INTO friends VALUES (?, ?, 'requester', ?)", me, bo, context.UnixTime());
    });
    for (int friends = 0; friends < 20; ++friends) {
        const std::string id = AddPlayer("Friend" + std::to_string(friends), nlohmann::json::object());
        OnServer([&](server::Context& context) {
            // Both directions again, so that the friendship is complete from either side.
            context.Sql().Execute("INSERT INTO friends VALUES (?, ?, 'confirmed', 0), (?, ?, 'confirmed', 0)", me, id,
                                  id, me);
        });
    }
    // Twenty friends of forty, whichever tab fetched last: a count kept from the fetch before would call the list full.
    Drive(R"script(tap friendsButton
             until "Friends (20)"
             tap requestsTab
             until "Friend Requests (1)"
             tap friendsTab
             until "Friends (20)"
             tap requestsTab
             until "Bo"
             tap acceptFriend0
             until "Friend added")script");
    EXPECT_TRUE(Sees("\"Friend Requests (0)\""));
}

// The name starts as Rowan, and answers add to it. Rowan1 uses the free change, Rowan12 belongs to
// another player and costs nothing, Rowan13 costs 50 of the 60 gems, and the next change fails
// with 10 left.
TEST_F(SocialScreensTest, ASpentFreeNameChangeStaysSpentAndATakenNameCostsNothing) {
    LogInAs({{"Currencies", {{"HC", 60}}}});
    AddPlayer("Rowan12", nlohmann::json::object());
    // Confirming the name unchanged counts as invalid.
    Drive("tap settings\ntap changeName\ntap promptConfirm\nuntil \"Invalid name!\"");
    Answer("1");
    Drive("until changeName");

    // Loading the menu again shows that the spent change was saved and not just remembered by the
    // open window.
    ReloadMenu();
    Drive("until \"Rowan1\"\ntap settings\ntap changeName\nuntil \"Free changes: 0\"");
    Answer("2");
    Drive("until \"Name not available\"");
    Answer("3");
    Drive("until changeName\ntap changeName");
    Answer("4");
    Drive("until \"Not enough gems\"");
    // Rowan13, not Rowan123: after the refusal the prompt is back at the current name.
    EXPECT_EQ(Stored()["DisplayName"], "Rowan13");
    EXPECT_EQ(Stored()["Currencies"]["HC"], 10);
}

// The notice belongs to the text that was refused, so typing a single letter must remove it
// without another confirmation.
TEST_F(SocialScreensTest, ARefusedNameIsNoLongerCalledInvalidOnceItIsChanged) {
    LogInAs(nlohmann::json::object());
    Drive(
        "tap settings\ntap changeName\ntap promptConfirm\nuntil \"Invalid name!\"\ntap promptInput\ntype s\nuntil gone "
        "\"Invalid name!\"");
}

// Two profiles are asked for without a frame between them, so answers about the first arrive while
// the second is shown. They must be dropped, or the newcomer would appear with the other player's
// data.
TEST_F(SocialScreensTest, AProfileIgnoresLateAnswersAboutAnotherPlayer) {
    LogInAs(nlohmann::json::object());
    const std::string newcomer = AddPlayer("Newcomer", nlohmann::json::object());
    Drive("until guildButton");
    // The veteran's second read would be answered last, and would lift the notice.
    Find<BackendProfileUI>()->Show(Find<BackendAuthentication>()->GetPlayerId());
    Find<BackendProfileUI>()->Show(newcomer);
    WaitSeconds(1);
    EXPECT_TRUE(Sees("\"Newcomer\""));
    // The newcomer has no saved records, which is what brings up this notice; its presence shows
    // that nothing from the first profile got in.
    EXPECT_TRUE(Sees("\"Profile version is too old\""));
}

// Forty rivals with 1 to 40 wins put the player, with 20, in the middle of 41 rows. The list
// therefore opens with the first rank out of sight. Among friends the player is alone, so rank1 is
// visible and the prize brackets are gone.
TEST_F(SocialScreensTest, ABoardOpensAtThePlayersRowAndShowsPrizesOnlyAmongAllPlayers) {
    LogInAs({{"Statistics", {{"Ranked_Wins", 20}}}});
    for (int wins = 1; wins <= 40; ++wins)
        AddPlayer("Rival" + std::to_string(wins), {{"Ranked_Wins", wins}});
    Drive("tap leaderboardsButton\nuntil rank1");
    EXPECT_FALSE(Sees("\"Rewards\""));

    Drive("tap boardRanked_Wins\nuntil \"Rowan\"\nuntil \"4-10\"");
    EXPECT_FALSE(Sees("rank1"));
    Drive("tap friendsOnly\nuntil rank1");
    EXPECT_FALSE(Sees("\"4-10\""));
}

// The same boards are opened in two places, first the single board and then the window with its
// tabs. The rival leads on both statistics, so rank1 is the same player throughout and just the
// presentation differs.
TEST_F(SocialScreensTest, OnlyTheSingleBoardShowsEachPlayersBestPetAndOnlyTheWindowMarksTheLastWinner) {
    LogInAs({{"Statistics", {{"Pet_Level", 10}, {"Pet_Id", 2}, {"Tower_Floor_Monthly", 20}}}});
    const std::string rival = AddPlayer("Rival", {{"Pet_Level", 12}, {"Pet_Id", 1}, {"Tower_Floor_Monthly", 30}});
    OnServer([&](server::Context& context) {
        // Names the rival as the last winner whether or not the row exists already, with a time 30
        // days ahead so that the period does not end during the test.
        context.Sql().Execute("INSERT INTO leaderboard_periods VALUES ('Tower_Floor_Monthly', ?, ?) "
                              "ON CONFLICT (name) DO UPDATE SET last_winner = excluded.last_winner",
                              (context.Now() + days(30)).time_since_epoch().count(), rival);
    });
    Relaunch();
    ReloadMenu();
    Find<LeaderboardSingleUI>()->Open(Leaderboard::Pet_Level);
    Drive("until rank2");
    EXPECT_THAT(RowOf("rank1").value("resultIcon").toString().toStdString(), HasSubstr("@portrait"));
    Find<LeaderboardSingleUI>()->Open(Leaderboard::Tower_Floor_Monthly);
    // The pause matters: the rank2 of the board shown before would satisfy `until` at once.
    Drive("wait 1\nuntil rank2");
    EXPECT_FALSE(RowOf("rank1").value("previousWinner").toBool());
    Drive("back\nwait 1");
    EXPECT_TRUE(Find<LeaderboardSingleUI>()->IsShown()) << "only its close button closes it";
    Drive("tap close\ntap leaderboardsButton\nuntil rank1\ntap boardPet_Level\nwait 1\nuntil rank2");
    // In the window the same row has a plain paw where the single board has the pet's portrait.
    EXPECT_EQ(RowOf("rank1").value("resultIcon").toString().toStdString(), "glyph/paw:fox");
    Drive("tap boardTower_Floor_Monthly\nwait 1\nuntil rank2");
    EXPECT_TRUE(RowOf("rank1").value("previousWinner").toBool());
}

// Two letters can be read and two cannot. The readable ones get a row each, and the others are
// left out without stopping the rest, but the deletion covers all four.
TEST_F(SocialScreensTest, MailIsShownOnceAndDeletedWithWhatCannotBeRead) {
    LogInAs({{"UserData",
              {{"mail_a", R"({"title": "Prize", "currencyType": 1, "rewardAmount": 50})"},
               {"mail_b", R"({"title": "<b>News</b>", "currencyType": 2})"},
               {"mail_broken", "{"},
               {"mail_empty", ""}}}});
    // The first letter is chosen as soon as the window opens, so its reward shows without a tap.
    Drive("tap mailButton\nuntil \"50\"");
    const QColor chosen(71, 255, 136);
    EXPECT_EQ(TintOf("mail0"), chosen);
    EXPECT_EQ(TintOf("mail1"), QColor(Qt::white));
    // The second letter names a currency but no amount, so the reward must disappear. Its title is
    // shown as written, tags included.
    Drive("tap \"<b>News</b>\"\nuntil gone mailReward");
    EXPECT_EQ(TintOf("mail0"), QColor(Qt::white));
    EXPECT_EQ(TintOf("mail1"), chosen);
    EXPECT_FALSE(Sees("mail2"));
    ReloadMenu();
    EXPECT_FALSE(Sees("mailButton"));
    // Checked by the word itself in the stored data, so a leftover of any of the four records
    // would be found.
    EXPECT_THAT(Stored()["UserData"].dump(), Not(HasSubstr("mail")));
}

// The position runs from 1 at the top to 0 at the bottom and is 1 - myRow / (rowCount - 1): row 10
// of 41 gives 1 - 10/40 = 0.75. A single row would divide by zero, and has to give 1.
TEST(LeaderboardScrollTest, TheListGoesAsFarDownAsThePlayersRowLies) {
    struct Case {
        int myRow, rowCount;
        double position;
    };
    for (const Case& c : {Case{0, 1, 1.0}, Case{0, 41, 1.0}, Case{40, 41, 0.0}, Case{10, 41, 0.75}, Case{3, 5, 0.25}})
        EXPECT_DOUBLE_EQ(LeaderboardList::GetScrollPosition(c.myRow, c.rowCount), c.position)
            << c.myRow << "/" << c.rowCount;
}

// The expected orders are those of placing members one after another: a leader goes to the front,
// a lieutenant to the second place, a soldier to the end. For "sslls" that gives 0, 01, 021, 0321
// and then 03214, so later lieutenants stand above earlier ones.
TEST(GuildMembersOrderTest, LeadersGatherAtTheTopAndLieutenantsTakeTheSecondRow) {
    const auto order = [](std::string_view letters) {
        std::vector<GuildRole> ranks;
        for (const char rank : letters) {
            ranks.push_back(rank == 'L' ? GuildRole::Leader : rank == 'l' ? GuildRole::Lieutenant : GuildRole::Soldier);
        }
        std::string ids;
        for (const size_t index : GuildMembersUI::PlaceByRank(ranks))
            ids += std::to_string(index);
        return ids;
    };
    // With nobody else listed there is no second place, and the lieutenant takes the first.
    EXPECT_EQ(order("l"), "0");
    EXPECT_EQ(order("slLs"), "2013");
    EXPECT_EQ(order("LsL"), "201");
    EXPECT_EQ(order("sslls"), "03214");
}

using MailBoxTest = GameTest;

// What is known of a letter is kept in Prefs under its id, so a new Mail with the same id is the
// same letter. Expiry counts from the first sight and must be more than fourteen days: at exactly
// fourteen it still stands, an hour later it does not.
TEST_F(MailBoxTest, ALetterKeepsItsReadFlagAndFirstSightAndALoneOneLapsesAfterTwoWeeks) {
    const sys_seconds start = sys_days(2026y / 12 / 1) + hours(10);
    Time::Reset(start);
    std::vector<Mail> mails{{7, "Welcome", "Hello"}};
    mails[0].SetInitDate();
    EXPECT_TRUE(DateTimeUtility::IsDateTimeSaved("mlE_Me_da_7"));
    EXPECT_EQ(MailBox::CountUnread(mails), 1);
    mails[0].SetRead(true);
    EXPECT_EQ(Prefs::GetInt("mlE_Me_read_7"), 1);
    EXPECT_EQ(MailBox::CountUnread(mails), 0);

    Time::Reset(start + days(14));
    Mail seenAgain{7, "Welcome", "Hello"};
    // Must keep the date saved two weeks before; setting it anew would leave fourteen days to go
    // instead of 0.
    seenAgain.SetInitDate();
    EXPECT_TRUE(seenAgain.IsRead());
    EXPECT_EQ(seenAgain.GetDaysToExpiration(MailBox::DeleteAfterDays), 0);
    EXPECT_FALSE(seenAgain.HasExpired(MailBox::DeleteAfterDays)) << "first seen exactly two weeks ago";

    Time::Reset(start + days(14) + hours(1));
    // Both copies are past their time, yet neither is removed while there are two.
    std::vector<Mail> two{seenAgain, seenAgain};
    MailBox::RemoveExpired(two);
    EXPECT_EQ(two.size(), 2u) << "only a lone letter lapses";
    std::vector<Mail> one{seenAgain};
    MailBox::RemoveExpired(one);
    EXPECT_THAT(one, IsEmpty());
}

/// A mailbox with letters of the player's, which the game's own has no source of.
class LetteredMailBox : public MailBox {
protected:
    // Ids 3 and 4 decide the Prefs keys that the panel test sets and reads.
    std::vector<Mail> LoadPlayerMails() const override {
        return {{3, "Welcome", "Glad to have you."}, {4, "Patch notes", "Goblins are taller."}};
    }
};

using MailBoxPanelTest = ScreenTest;

// Letter 4 is marked as read before the scene loads, so the box starts with one unread letter and
// two different sprites.
TEST_F(MailBoxPanelTest, RowsShowWhetherALetterIsReadAndATapReadsAndShowsIt) {
    Prefs::SetInt("mlE_Me_read_4", 1);
    LoadScene([](SceneBuilder& scene) { scene.Add<LetteredMailBox>(); });
    MailBox& box = *Find<MailBox>();
    EXPECT_EQ(box.GetUnreadMessagesAmount(), 1);
    EXPECT_FALSE(Sees("letter0")) << "shut until opened";

    box.Open(true);
    Drive("until letter1");
    // Does not check that the row exists, so it may be called only after the script has waited for
    // it.
    const auto face = [this](const QString& row) {
        return FindItem(GetDriver().Display().Canvas(), row)->property("row").toMap().value("sprite").toString();
    };
    EXPECT_EQ(face("letter0"), MailUIHelper::UnreadLetterSprite);
    EXPECT_EQ(face("letter1"), MailUIHelper::ReadLetterSprite);

    // Row 0 is the letter with id 3; opening it has to write its flag and bring the unread count
    // to 0.
    Drive("tap letter0\nuntil \"Glad to have you.\"");
    EXPECT_TRUE(Sees("\"Welcome\""));
    EXPECT_EQ(Prefs::GetInt("mlE_Me_read_3"), 1);
    EXPECT_EQ(box.GetUnreadMessagesAmount(), 0);

    box.Open(false);
    // One frame for the closed panel to leave the screen.
    Step();
    EXPECT_FALSE(Sees("letter0"));
    box.Open(true);
    Drive("until letter1");
}

using AgeTextsTest = GameTest;

// Whole units are cut, not rounded: a second under seven days reads as 6d. Hours are used up to
// and including 24, so 24 hours stay "24h" and 30 become "1d". A login in the future, as from a
// clock that runs ahead, reads as 0 minutes.
TEST_F(AgeTextsTest, SpansAreCutToTheirLargestWholeUnit) {
    const sys_seconds monday = sys_days(2026y / 12 / 28) + hours(10);
    Time::Reset(monday);
    // Gives the moment `span` away from Monday 10:00 in seconds since 1970; negative spans lie in
    // the past.
    const auto in = [&](seconds span) { return (monday + span).time_since_epoch().count(); };
    EXPECT_EQ(AgeTexts::GetLastLoginString(in(-hours(30))), "Last login: 1d ago");
    EXPECT_EQ(AgeTexts::GetLastLoginString(in(-hours(24))), "Last login: 24h ago");
    EXPECT_EQ(AgeTexts::GetLastLoginString(in(-minutes(59))), "Last login: 59 min ago");
    EXPECT_EQ(AgeTexts::GetLastLoginString(in(minutes(5))), "Last login: 0 min ago");
    EXPECT_EQ(AgeTexts::GetExpirationString(in(days(7) - seconds(1))), "Expires in 6d");
    EXPECT_EQ(AgeTexts::GetDeclaredString(in(hours(14))), "Declared: Today");
}

// At 10:00 on a Monday on the device's clock, whatever its zone, a reset on Thursday at 14:00 is 2 days away.
TEST_F(AgeTextsTest, DaysToTheDeclarationAreCountedOnTheDevicesClock) {
    const sys_days monday = 2026y / 12 / 28;
    // Kept as a copy, because the pointer from getenv may not survive the setenv below.
    const std::string zone = getenv("TZ") ? getenv("TZ") : "";
    struct Case {
        const char* Zone; // as POSIX writes it, west of UTC positive
        hours Ahead;
        sys_seconds Reset;
        const char* Expected;
    };
    // The first three cases share one moment of reset and differ in the zone alone, so a count
    // made in UTC dates would show up as a different text in one of them.
    const Case cases[] = {
        {"UTC0", hours(0), monday + days(3) + hours(14), "Declared In: 2 Days"},
        {"<+10>-10", hours(10), monday + days(3) + hours(14), "Declared In: 2 Days"},
        {"<-10>10", hours(-10), monday + days(3) + hours(14), "Declared In: 2 Days"},
        // Sunday still, in UTC: that date began more than a day before on the device.
        {"<+14>-14", hours(14), monday - hours(2), "Declared: Today"},
    };
    for (const Case& test : cases) {
        setenv("TZ", test.Zone, 1);
        // Makes the C library read the changed TZ.
        tzset();
        // Sets the moment at which the device's clock shows Monday 10:00: ten hours ahead of UTC
        // that is 00:00 UTC, ten hours behind it is 20:00 UTC.
        Time::Reset(monday + hours(10) - test.Ahead);
        EXPECT_EQ(AgeTexts::GetDeclaredString(test.Reset.time_since_epoch().count()), test.Expected) << test.Zone;
    }
    // The zone belongs to the whole process, so it is put back for the tests that follow. An unset
    // and an empty TZ are treated alike and end up unset.
    zone.empty() ? unsetenv("TZ") : setenv("TZ", zone.c_str(), 1);
    tzset();
}

} // namespace

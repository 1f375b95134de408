/*
 * Tests what changes with the date: resets, the daily reward ladder, skill offers, idle gold,
 * membership and seasons. The server tests move the server's clock, log in again and call its
 * functions directly. The game tests shift the wall clock, let TimedContentHandler notice the new
 * date and then call SaveEverything so that requests settle before anything is checked. The
 * remaining tests call a parser and a scroll calculation without a session.
 */
#include "contract/BackendFunctions.h"
#include "engine/core/Enum.h"
#include "engine/platform/Prefs.h"
#include "hero/skills/Skills.h"
#include "liveops/daily/DailyOffers.h"
#include "liveops/daily/DailyRewards.h"
#include "liveops/daily/DailyRewardsUI.h"
#include "liveops/idle/IdleRewards.h"
#include "liveops/membership/MembershipManager.h"
#include "liveops/reset/TimedContentHandler.h"
#include "modes/adventure/Adventure.h"
#include "rewards/currency/PlayerCurrency.h"
#include "rewards/obtainables/UnlockItems.h"
#include "server/frame/Context.h"
#include "session/gateway/CloudAnswer.h"
#include "session/login/BackendAuthentication.h"
#include "skills/ScriptableSkill.h"
#include "support/ServerFixture.h"
#include "support/SessionTest.h"

using namespace std::chrono_literals;
using namespace BackendFunctions;
using Json = nlohmann::json;

namespace {

// Talks to the server functions without a running game. All calls act for the player of the latest
// login, so a test starts with ResetAfter.
class DailyServerTest : public ServerFixture {
protected:
    // The streak is the index of the rung, counted from 0, and the server grants it only if it is
    // the player's next one.
    bool Claim(int streak) { return Call(ClaimDailyReward, {{"streak", streak}})["success"]; }
    bool Watch() { return Call(WatchDailyAd)["success"]; }

    // The clock moves before the login, so whatever the server decides at login already sees the
    // new time. The same name is used each time, which keeps one player's data from step to step.
    Json ResetAfter(std::chrono::seconds time) {
        m_Now += time;
        m_Player = LogIn("daily");
        return Call(CheckResetTimedContent);
    }
};

TEST_F(DailyServerTest, DaysAndWeeksTurnAtMidnightUtc) {
    // Each After is added to the step before it. Hours counts whole hours since the last daily
    // reset that was given, not since the last request: 11 and then 12 are both measured from
    // Wednesday noon, and 95 from Thursday's midnight. The step back gives -2 and leaves that
    // point where it was, so returning two hours later gives 0 and no second reset.
    const struct {
        std::chrono::seconds After;
        bool Daily, Weekly;
        int Hours;
    } steps[] = {
        {0s, true, true, 0},          // Wednesday noon, the first ever.
        {12h - 1s, false, false, 11}, // 23:59:59
        {1s, true, false, 12},        // Thursday
        {96h - 1s, true, false, 95},  // Sunday, 23:59:59
        {1s, true, true, 0},          // Monday
        {-2h, false, false, -2},      // A clock that is set back gives nothing twice.
        {2h, false, false, 0},
    };
    for (const auto& step : steps) {
        const Json answer = ResetAfter(step.After);
        EXPECT_EQ(answer["resetDaily"], step.Daily) << &step - steps;
        EXPECT_EQ(answer["resetWeekly"], step.Weekly) << &step - steps;
        EXPECT_EQ(answer["difference"], step.Hours) << &step - steps;
    }
}

TEST_F(DailyServerTest, TheRungAndTheVideoAreGivenOnceADay) {
    ResetAfter(0s);
    // A new player's next rung is 0, so rung 3 is refused.
    EXPECT_FALSE(Claim(3));
    EXPECT_TRUE(Claim(0));
    EXPECT_TRUE(Watch());
    // One hour later it is still the same date. The video stays watched, and rung 1 is refused
    // although it is the right one. The next 23 hours cross midnight and open both again.
    EXPECT_EQ(ResetAfter(1h)["data"]["IsDailyAdWatched"], true);
    EXPECT_FALSE(Claim(1));
    EXPECT_FALSE(Watch());

    EXPECT_EQ(ResetAfter(23h)["data"]["IsDailyAdWatched"], false);
    EXPECT_TRUE(Claim(1));
    EXPECT_TRUE(Watch());
}

TEST_F(DailyServerTest, ASeasonRunsBetweenItsDatesEachYear) {
    // Moves the clock to the start of the given day. A missing key reads as an empty string, which
    // stands for no season.
    const auto eventOn = [this](std::chrono::sys_days day) {
        ResetAfter(day - m_Now);
        return Call(BackendOperations::GetTitleData, {{"Keys", {"seasonal_event"}}})["Data"].value("seasonal_event",
                                                                                                   "");
    };
    // The end date is the first day without the season: 31 January still has it and 1 February
    // does not. The December case runs over the new year, so its end date falls in the next one.
    EXPECT_EQ(eventOn(2025y / 1 / 31), R"({"EndDate":"2025-02-01","Id":2})");
    EXPECT_EQ(eventOn(2025y / 2 / 1), "");
    EXPECT_EQ(eventOn(2025y / 9 / 15), R"({"EndDate":"2025-11-16","Id":1})");
    EXPECT_EQ(eventOn(2025y / 12 / 1), R"({"EndDate":"2026-02-01","Id":2})");
}

TEST(TimedContentResetResultTest, FieldsOfAnotherTypeKeepTheirDefaults) {
    const auto read = [](const char* answer) {
        return TimedContentResetResult::Read(CloudAnswer(Json::parse(answer)));
    };
    EXPECT_FALSE(read("null").ResetDaily);
    // A flag must be a real boolean, while a number may also arrive as text. Fractions are cut
    // toward zero, so 47.9 gives 47 and "-3.5" gives -3, and text that is no number gives 0.
    EXPECT_FALSE(read(R"({"resetDaily": "true"})").ResetDaily);
    EXPECT_FALSE(read(R"({"data": 4})").Data.IsRaidCompleted);
    EXPECT_TRUE(read(R"({"data": {"IsRaidCompleted": true}})").Data.IsRaidCompleted);
    EXPECT_EQ(read(R"({"difference": 47.9})").HourDifference, 47);
    EXPECT_EQ(read(R"({"difference": "-3.5"})").HourDifference, -3);
    EXPECT_EQ(read(R"({"difference": "soon"})").HourDifference, 0);
}

class DailyContentTest : public SessionTest {
protected:
    // merge_patch merges nested objects and removes keys set to null, so a test names only the
    // fields in which its account differs. Saving at the end settles the requests of the login
    // before the test begins.
    void LogInWith(const Json& changes = Json::object()) {
        Json account = VeteranAccount();
        account.merge_patch(changes);
        LogInWithAllManagers(account);
        SaveEverything();
    }

    /// With the game left open.
    void PassTime(std::chrono::hours time) {
        // The time must reach a new date, or the assertion fails: 11 hours after the login are too
        // few, 13 are enough. Saving afterwards lets the reset's answer arrive before the caller
        // looks at its effects.
        Time::ShiftWallClock(time);
        ASSERT_TRUE(Find<TimedContentHandler>()->CheckForScheduledReset());
        SaveEverything();
    }

    bool Claim() {
        bool isGranted = false;
        Find<DailyRewards>()->GiveReward({&m_Owner, [&](bool granted) { isGranted = granted; }});
        // The answer comes through the callback, which writes to a local variable, so the saving
        // has to happen before the return. If no answer comes, the result stays false.
        SaveEverything();
        return isGranted;
    }

    Tracked m_Owner;
};

TEST_F(DailyContentTest, ANewDateIsNoticedAtAnyHourAndOnce) {
    LogInWith();
    Time::ShiftWallClock(11h);
    EXPECT_FALSE(Find<TimedContentHandler>()->CheckForScheduledReset());
    // Later in its day than the last request was in its own.
    Time::ShiftWallClock(18h);
    EXPECT_TRUE(Find<TimedContentHandler>()->CheckForScheduledReset());
    EXPECT_FALSE(Find<TimedContentHandler>()->CheckForScheduledReset());
}

TEST_F(DailyContentTest, OneResetIsAskedForPerLogin) {
    LogInWith();
    int answers = 0;
    // Subscribes only after the login's own reset has been answered, so any answer counted here
    // would come from a second request.
    Find<TimedContentHandler>()->OnGotResult.Subscribe(&m_Owner, [&] { ++answers; });
    Find<Adventure>()->OnAdventureSetupDone.Raise();
    SaveEverything();
    EXPECT_EQ(answers, 0);
}

TEST_F(DailyContentTest, TheStreakOutlastsFortySevenHoursButNotFortyEight) {
    LogInWith();
    std::vector<bool> broken;
    Find<DailyRewards>()->OnRewardStateChanged.Subscribe(&m_Owner, [&](bool isBroken) { broken.push_back(isBroken); });
    PassTime(13h);
    EXPECT_TRUE(Claim());
    EXPECT_FALSE(Claim());
    // The limit is counted in hours since the last reset, not in dates, so 47 hours keep the
    // streak even if two midnights lie between them.
    PassTime(47h);
    EXPECT_EQ(Find<DailyRewards>()->GetClaimableDay(), 2);
    EXPECT_TRUE(Claim());

    PassTime(48h);
    EXPECT_EQ(Find<DailyRewards>()->GetClaimableDay(), 1);
    EXPECT_TRUE(Find<DailyRewards>()->MultipleDaysPassed);
    EXPECT_TRUE(Claim());
    // Three claims were granted, for days 1, 2 and 1. The balance grows by 250 twice, to 25500, as
    // it should if day 1 is paid each time.
    EXPECT_EQ(Stored()["Currencies"]["SC"], 25000 + 2 * 250);
    // The resets after 13 and 47 hours kept the streak; the one after 48 broke it.
    EXPECT_EQ(std::count(broken.begin(), broken.end(), true), 1);
}

TEST_F(DailyContentTest, AClaimMadeWhileTheResetIsOnItsWayIsTheNewDays) {
    LogInWith();
    // Does not use PassTime, because that would settle the reset first. Here the claim is made
    // while the reset's answer is still awaited, and that answer must not offer the same day's
    // reward again.
    Time::ShiftWallClock(13h);
    ASSERT_TRUE(Find<TimedContentHandler>()->CheckForScheduledReset());
    EXPECT_TRUE(Claim());
    EXPECT_FALSE(Find<DailyRewards>()->HasReward());

    PassTime(24h);
    EXPECT_EQ(Find<DailyRewards>()->GetClaimableDay(), 2);
    EXPECT_TRUE(Claim());
}

TEST_F(DailyContentTest, TheLadderStartsOverAfterItsLastDayWithOrWithoutARelaunch) {
    // A count beyond the ladder's length, which opens the last day here. The test can thus begin
    // at the end without climbing to it.
    LogInWith({{"UserData", {{"claimed_rewards", "99"}}}});
    const int dayCount = Find<DailyRewards>()->GetTotalDaysCount();
    for (const bool relaunches : {true, false}) {
        ASSERT_EQ(Find<DailyRewards>()->GetClaimableDay(), dayCount);
        EXPECT_TRUE(Claim());
        if (relaunches)
            Relaunch();
        // Climbs from day 1 to the day before the last. The extra day after the loop opens the
        // last rung again, which the next round asserts first, this time without a relaunch.
        for (int day = 1; day < dayCount; ++day) {
            PassTime(24h);
            ASSERT_EQ(Find<DailyRewards>()->GetClaimableDay(), day);
            ASSERT_TRUE(Claim());
        }
        PassTime(24h);
    }
}

TEST_F(DailyContentTest, ALadderThatStartsOverIsStoredAsStartedOver) {
    LogInWith({{"UserData", {{"claimed_rewards", "99"}}}});
    EXPECT_TRUE(Claim());
    // As another device might have left it.
    OnServer([](server::Context& call) {
        // Changes the stored count behind the running game's back. If the game only started over
        // in memory, the 3 would remain and the next login would go on from there.
        call.GetPlayer(Find<BackendAuthentication>()->GetPlayerId()).UserData().Set("claimed_rewards", "3");
    });
    PassTime(24h);
    EXPECT_EQ(Find<DailyRewards>()->GetClaimableDay(), 1);
    EXPECT_EQ(Stored()["UserData"]["claimed_rewards"], "0");
}

TEST_F(DailyContentTest, TheOfferedSkillIsALockedOneThatLastsTheDay) {
    LogInWith();
    const int offered = Find<DailyOffers>()->SkillOffer->RewardSkill->ID;
    Relaunch();
    SaveEverything();
    EXPECT_EQ(Find<DailyOffers>()->SkillOffer->RewardSkill->ID, offered);

    int changes = 0;
    Find<DailyOffers>()->OnOfferChanged.Subscribe(&m_Owner, [&] { ++changes; });
    // An empty result stands for a reset that brings no new day, so listeners must not be told of
    // a change.
    Find<TimedContentHandler>()->OnGotResult.Raise({});
    EXPECT_EQ(changes, 0) << "the same skill is offered on";

    std::set<std::string> products;
    // Reads the offer anew each day, since a new day may replace it. The set drops repeats, and
    // forty days must bring up all three rarities, each with its own product and no other pairing.
    for (int day = 0; day < 40; ++day) {
        PassTime(24h);
        const auto offer = Find<DailyOffers>()->SkillOffer;
        EXPECT_FALSE(offer->IsOwned());
        EXPECT_NE(offer->GetLocalizedPriceString(), "");
        products.insert(EnumName(offer->GetRarity()) + " " + offer->GetProductId());
    }
    EXPECT_EQ(products,
              (std::set<std::string>{"Rare skill_offer", "Epic skill_offer_epic", "Heroic skill_offer_hero"}));
}

TEST_F(DailyContentTest, IdleGoldIsSavedInBatchesAndCreditedOnce) {
    LogInWith({{"ReadOnlyData", {{"idle_gold_stacks", "26"}}}});
    // The extra second makes sure that the fifth update has happened. Nothing is stored by then,
    // and only the sixth interval writes the stacks.
    WaitSeconds(5 * IdleRewards::UpdateIntervalSeconds + 1);
    EXPECT_EQ(Stored()["ReadOnlyData"]["idle_gold_stacks"], "26");
    WaitSeconds(IdleRewards::UpdateIntervalSeconds);
    EXPECT_EQ(Stored()["ReadOnlyData"]["idle_gold_stacks"], "30");

    // The second claim follows at once and must add nothing. The relaunch then reads the balance
    // from storage: 30 stacks at 10 each bring 25000 to 25300.
    Find<IdleRewards>()->ClaimRewards();
    Find<IdleRewards>()->ClaimRewards();
    Relaunch();
    EXPECT_EQ(Find<PlayerCurrency>()->GetAmount(CurrencyType::Soft), 25000 + 30 * 10);
    EXPECT_FALSE(Find<IdleRewards>()->HasUnclaimedRewards());
}

TEST_F(DailyContentTest, AMembershipEndsAfterThirtyDays) {
    LogInWith({{"ReadOnlyData", {{"member", "True"}}}});
    // The account names no start, and the thirty days run from this login: 29 days leave 1, and
    // one more ends the membership and stores "false".
    PassTime(29 * 24h);
    EXPECT_EQ(Find<MembershipManager>()->GetDaysRemaining(), 1);
    PassTime(24h);
    EXPECT_FALSE(Find<MembershipManager>()->IsSubscribed);
    EXPECT_EQ(Stored()["ReadOnlyData"]["member"], "false");
}

TEST_F(DailyServerTest, TheServersClockDecidesAtLoginWhoIsAMember) {
    ResetAfter(0s);
    Call(BackendOperations::RedeemProduct, {{"ProductId", "membership"}});
    // The game's own write must not end a bought membership. The login 29 days later says "true"
    // again, because the server works it out from the purchase and its own clock.
    Call(PlayerReadOnlyDataUpdate, {{"key", "member"}, {"value", "false"}});
    const auto isMemberAfter = [this](std::chrono::hours time) {
        ResetAfter(time);
        return Call(BackendOperations::GetCombinedInfo)["UserReadOnlyData"]["member"] == "true";
    };
    EXPECT_TRUE(isMemberAfter(29 * 24h));
    EXPECT_FALSE(isMemberAfter(24h));
}

} // namespace

// The position is the day divided by the day count plus one, so day 15 of 30 gives 15/31. On the
// long ladder days 1 and 2 snap to 0 and day 30 to 1. The seven-day ladder does not snap: its ends
// stay at 1/8 and 7/8.
TEST(DailyRewardsUITest, TheLadderSnapsToItsEndsForTheFirstAndLastDays) {
    struct Case {
        int day, dayCount;
        double position;
    };
    for (const Case& c : {Case{1, 30, 0.0}, Case{2, 30, 0.0}, Case{3, 30, 3.0 / 31}, Case{15, 30, 15.0 / 31},
                          Case{29, 30, 29.0 / 31}, Case{30, 30, 1.0}, Case{1, 7, 1.0 / 8}, Case{7, 7, 7.0 / 8}})
        EXPECT_DOUBLE_EQ(DailyRewardsUI::ScrollPositionFor(c.day, c.dayCount), c.position)
            << c.day << "/" << c.dayCount;
}

/*
 * Checks the tower: which enemies a floor buys, how they grow, what the player carries upwards and
 * what a lost run pays. EnterFloor writes a floor and bonuses into the account before login and
 * launches the match from them, so a test can begin at any height. Later floors are reached by
 * killing the enemies, and what was kept is read from TowerOfPower, the preferences or the stored
 * account. The purchase rules are tested on small pools of their own, without a match.
 */
#include "ai/entity/AIEntityTemplate.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "entities/contracts/IEntityStats.h"
#include "entities/spawning/EntityTemplate.h"
#include "liveops/daily/DailyContentStates.h"
#include "match/finish/MatchFinish.h"
#include "match/flow/MatchManager.h"
#include "match/guides/MatchGuides.h"
#include "match/logs/MatchActionLogs.h"
#include "match/tower/TowerMatchManager.h"
#include "modes/tower/TowerBonuses.h"
#include "modes/tower/TowerOfPower.h"
#include "modes/tower/TowerSettings.h"
#include "server/frame/Context.h"
#include "support/ModeMatchTest.h"

using testing::ElementsAre;

namespace {

class TowerMatchTest : public ModeMatchTest {
protected:
    void EnterFloor(int floor, const std::string& bonuses = "{}") { EnterFloor(std::to_string(floor), bonuses); }

    // Takes the floor as text, the way the account stores it, so that a test can also enter with
    // something that is no number, such as "first".
    void EnterFloor(const std::string& floor, const std::string& bonuses = "{}") {
        LogInVeteran({{"UserData", {{"tower_cur_floor", floor}, {"tower_bonuses2", bonuses}}}});
        TowerMatchManager::LaunchFloor();
        AwaitNextMatch();
    }

    /// The hit points that each enemy has beyond its own.
    static std::vector<int> EnemyGrowth() {
        std::vector<int> growth;
        for (const Ref<IEntity>& enemy : Enemies())
            growth.push_back(enemy->GetStats()->GetStaticStats().MaxHP - enemy->GetTemplate().BaseStats.MaxHP);
        return growth;
    }

    // Hit points an enemy gains per floor, fixed here instead of read from TowerSettings, so a
    // change of that setting has to be repeated here. Floor 3 gives 3 * 4 = 12.
    static constexpr int kGrowthPerFloor = 4;

    // Returns the ids in the order of purchase, which shows in which slot the best fit was bought.
    // The From limits of the pool count unless the caller has them ignored.
    static std::vector<std::string> Buy(const char* pool, int floor, int count, EnemyPool::BestFit bestFit,
                                        EnemyPool::LowestFloor lowestFloor = EnemyPool::LowestFloor::Honoured) {
        std::vector<std::string> ids;
        const EnemyPool::Purchase purchase =
            EnemyPool(ContentNode::Parse(pool, "the pool")).Buy(floor, count, bestFit, lowestFloor);
        for (const auto* enemy : purchase.Fighters)
            ids.push_back(enemy->Id);
        return ids;
    }
};

TEST_F(TowerMatchTest, BuysWhatTheBudgetAndTheFloorAllowButNeverNobody) {
    using enum EnemyPool::BestFit;
    constexpr auto kPool = R"([{"Fighter": "slime", "Power": 30, "Until": 6}, {"Fighter": "goblin", "Power": 40},
                               {"Fighter": "boar", "Power": 40}, {"Fighter": "yeti", "Power": 70, "From": 7}])";
    // Floor 6 has a budget of 72, as the log line below shows. The yeti is barred until floor 7,
    // so the best fit costs 40, and of the equal goblin and boar the one listed later is taken. Of
    // the 32 left, the slime uses 30, and nothing fits the last 2.
    EXPECT_THAT(Buy(kPool, 6, 4, First), ElementsAre("boar", "slime"));
    EXPECT_THAT(Buy(kPool, 7, 4, First), ElementsAre("yeti"));
    // The slime ends at floor 6, so it is out here. With Last, the yeti as best fit fills the
    // final slot, and the first may hold any of the others or another yeti.
    EXPECT_THAT(Buy(kPool, 100, 2, Last), ElementsAre(testing::Ne("slime"), "yeti"));
    for (const auto bestFit : {First, Last, Never})
        EXPECT_THAT(Buy(kPool, 1, 3, bestFit), ElementsAre("slime"));
    // The tower fields the yeti below its lowest floor, once the budget allows it.
    EXPECT_THAT(Buy(kPool, 6, 4, First, EnemyPool::LowestFloor::Ignored), ElementsAre("yeti"));
    const Log::Recorder log;
    Buy(kPool, 6, 4, First);
    EXPECT_THAT(log.Lines(), ElementsAre("Generated enemies PowerLevel: 70/72"));
    constexpr auto kEqualFits = R"([{"Fighter": "slime", "Power": 30}, {"Fighter": "goblin", "Power": 40},
                                    {"Fighter": "boar", "Power": 40}])";
    EXPECT_THAT(Buy(kEqualFits, 6, 1, First, EnemyPool::LowestFloor::Ignored), ElementsAre("boar"));

    // The floors 3 and 4, and 25 and 26, lie on the two sides of a step in the number of enemies.
    for (const auto& [floor, count] : std::map<int, int>{{1, 1}, {3, 1}, {4, 2}, {6, 3}, {25, 3}, {26, 4}, {41, 5}})
        EXPECT_EQ(TowerMatchManager::GetMaxEnemies(floor), count) << floor;
}

TEST_F(TowerMatchTest, TheFirstClimbShowsItsGuideOnceOnADevice) {
    const Log::Recorder log;
    EnterFloor(1);
    WaitSeconds(1.0f);
    // The guide is due between 1 and 1.5 seconds into the match, and its preference marks it as
    // shown. The second launch below finds that mark and has nothing left to show.
    EXPECT_FALSE(Prefs::Has("mguide_5"));
    WaitSeconds(0.5f);
    EXPECT_TRUE(Prefs::Has("mguide_5"));
    EXPECT_EQ(Find<MatchGuides>()->GetGuideText(5), "Climb up the tower. Reward will be given when you die.");
    TowerMatchManager::LaunchFloor();
    AwaitNextMatch();
    WaitSeconds(1.5f);
    EXPECT_THAT(log.Lines(),
                testing::IsSupersetOf({"[MatchGuides] Show Guide: 5", "[MatchGuides] No guides left to show!"}));
}

TEST_F(TowerMatchTest, TheMatchLogIsSentAsAPlayerEventOfItsLines) {
    EnterFloor(1);
    MatchActionLogs& logs = *Find<MatchActionLogs>();
    logs.AddLog({R"(say "hi")"});
    logs.SendLogsBackend();
    SaveEverything();

    std::string body;
    OnServer([&](server::Context& context) {
        body = context.Sql().QueryValue("SELECT body FROM player_events WHERE name = 'match_logs'").Text();
    });
    // EventDetails is JSON text inside the JSON body, so it takes two parses. The quotes in the
    // added line show that the escaping survives both.
    const nlohmann::json details =
        nlohmann::json::parse(nlohmann::json::parse(body).at("EventDetails").get<std::string>());
    ASSERT_EQ(details.at("Logs").size(), logs.Logs().size());
    EXPECT_EQ(details["Logs"].front(), nlohmann::json({{"Content", logs.Logs().front().Content}}));
    EXPECT_EQ(details["Logs"].back(), nlohmann::json({{"Content", R"(say "hi")"}}));
}

TEST_F(TowerMatchTest, CarriesTheBonusOfEveryThirdFloorUpAndAcrossARelaunch) {
    EnterFloor(6, R"({"HP": 1000})");
    EXPECT_GT(Hero().GetHitpoints()->GetCurrent(), 1000);
    const int kills = std::ssize(Enemies());
    const Ref<IEntity> enemy = Enemies().back();
    EXPECT_EQ(enemy->GetHitpoints()->GetCurrent(),
              enemy->GetTemplate().MaxHP + 6 * TowerSettings::Get().StatIncrease.MaxHP);
    KillEnemies();
    AwaitCards();
    Find<ChoiceUI>()->Pick(0);
    // A second pick from the same hand must not add another bonus: the expected stats hold one
    // bonus on top of the 1000 hit points brought along.
    Find<ChoiceUI>()->Pick(1);

    const auto& bonuses = TowerSettings::Get().Bonuses;
    const auto picked = std::ranges::find(bonuses, Prefs::GetString("tower_prev_bonus"), &TowerBonus::Name);
    ASSERT_NE(picked, bonuses.end());
    // Asking for 1000 yields every bonus on offer, which is all of them except the one picked
    // last.
    const auto nextHand = TowerBonuses::GetRandomBonuses(1000);
    EXPECT_EQ(nextHand.size(), bonuses.size() - 1);
    EXPECT_THAT(nextHand, testing::Not(testing::Contains(&*picked)));
    ObscuredStats expected = picked->Stats;
    expected.MaxHP += 1000;

    AwaitNextMatch();
    EXPECT_EQ(Find<TowerMatchManager>()->CurrentFloor(), 7);
    EXPECT_EQ(Stored()["Statistics"]["Tower_Kills_Weekly"], kills);
    // After this, the floor and the bonuses have to come from what was stored.
    Relaunch();
    EXPECT_EQ(Find<TowerOfPower>()->CurrentFloor, 7);
    EXPECT_EQ(Find<TowerOfPower>()->BonusStats, expected);
}

TEST_F(TowerMatchTest, AnUnreadableFloorIsPlayedAsTheFirstAndClimbsToTheSecond) {
    EnterFloor("first");
    // The unreadable text counts as floor 0, but the match is played as floor 1. The win must lead
    // to 2, not to 1 again.
    EXPECT_EQ(Find<TowerOfPower>()->CurrentFloor, 0);
    EXPECT_EQ(Find<TowerMatchManager>()->CurrentFloor(), 1);
    KillEnemies();
    AwaitNextMatch();
    EXPECT_EQ(Find<TowerMatchManager>()->CurrentFloor(), 2);
    EXPECT_EQ(Stored()["UserData"]["tower_cur_floor"], "2");
}

TEST_F(TowerMatchTest, EnemiesGrowWithTheStoredFloor) {
    EnterFloor(3);
    EXPECT_THAT(EnemyGrowth(), testing::Each(3 * kGrowthPerFloor));
}

TEST_F(TowerMatchTest, EnemiesOnAnUnreadableFloorDoNotGrow) {
    EnterFloor("first");
    // Growth follows the stored floor, 0, and not the floor played: 0 * 4 = 0, where floor 1 would
    // give 4.
    EXPECT_THAT(EnemyGrowth(), testing::Each(0));
}

TEST_F(TowerMatchTest, ClimbsOnAfterADoubleDeathAndPaysForTheRunAtALoss) {
    EnterFloor(11, R"({"AP": 10})");
    // Falling together with the enemies still clears floor 11, which makes 12 the record. As 11 is
    // no third floor, no cards hold up the climb.
    KillEverybody();
    AwaitNextMatch();
    EXPECT_TRUE(Find<DailyContentStates>()->IsBonus(GameMode::Tower));
    // Now the hero falls alone, which ends the run: floor and bonuses start afresh, while the
    // record stays. The daily bonus is still there before this death and used up after the payout.
    Kill(Hero());
    EXPECT_FALSE(AwaitVerdict());

    const TowerOfPower& tower = *Find<TowerOfPower>();
    EXPECT_EQ(tower.CurrentFloor, 1);
    EXPECT_EQ(tower.FloorRecord, 12);
    EXPECT_EQ(tower.BonusStats, ObscuredStats());
    EXPECT_FALSE(Find<MatchFinish>()->MatchRewards.empty());
    EXPECT_FALSE(Find<DailyContentStates>()->IsBonus(GameMode::Tower));
    EXPECT_TRUE(HasBoasted("Rowan climbed 12 tower floors"));
    ExpectExperienceGained(300);
}

TEST_F(TowerMatchTest, KillsThatWaitForTheNextReportGoOutWhenTheFloorIsLeft) {
    EnterFloor(1);
    Find<TowerOfPower>()->AddKills(150);
    // The first report carries 100 of the 150 kills, and the other 50 wait until the floor is
    // left.
    EXPECT_EQ(Stored()["Statistics"]["Tower_Kills_Weekly"], 100);
    WaitSeconds(11);
    Find<MatchManager>()->Exit();
    ASSERT_TRUE(StepUntil([] { return Scenes::ActiveName() == "MainMenu"; }));
    WaitSeconds(1);
    EXPECT_EQ(Stored()["Statistics"]["Tower_Kills_Weekly"], 150);
}

} // namespace

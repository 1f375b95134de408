/*
 * Follows daily and weekly quests from the draw of a set, through the events that advance them, to
 * the claim and its points. A stored set is a string of entries such as "4x0_", a quest's number
 * and its state, where 0 is claimable, 1 in progress and 2 claimed. WithQuests adds the steps to
 * log in with chosen sets and to relaunch; both wait for the answer on daily and weekly resets,
 * before which the sets are not ready. Some tests raise the game's events directly, others fight
 * real battles or tap through the quest screen.
 */
#include "liveops/quests/TimedQuests.h"

#include "ai/entity/AIEntityTemplate.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "entities/contracts/IEntityHitpoints.h"
#include "hero/pets/Pets.h"
#include "hero/skills/Skills.h"
#include "items/ores/Ores.h"
#include "liveops/idle/IdleRewards.h"
#include "liveops/levels/Levels.h"
#include "liveops/quests/QuestCatalog.h"
#include "liveops/quests/QuestMatchEvents.h"
#include "liveops/quests/QuestPoints.h"
#include "liveops/reset/TimedContentHandler.h"
#include "modes/challenge/ChallengeCatalog.h"
#include "modes/challenge/QuickChallenge.h"
#include "modes/tower/TowerOfPower.h"
#include "multiplayer/ranked/LocalPlayerStats.h"
#include "rewards/chests/Chests.h"
#include "rewards/eggs/Eggs.h"
#include "rewards/energy/GameEnergy.h"
#include "rewards/obtainables/ObtainableCatalog.h"
#include "rewards/obtainables/ObtainableItem.h"
#include "server/frame/Context.h"
#include "session/gateway/BackendAPI.h"
#include "session/login/BackendAuthentication.h"
#include "session/startup/SceneNames.h"
#include "support/BattleTest.h"

#include <set>

namespace {

using enum QuestState;
using enum QuestType;
using Json = nlohmann::json;
using testing::ElementsAre;

// Searches the daily set and then the weekly one, and gives null when the quest is in neither. The
// pointer leads into the active list, so the tests look it up again after each step and do not
// keep it across a reset or a relaunch.
const ActiveQuest* FindActive(int id) {
    for (const QuestType type : {DAILY, WEEKLY}) {
        for (const ActiveQuest& active : Find<TimedQuests>()->GetActiveQuests(type)) {
            if (active.Quest.ID == id)
                return &active;
        }
    }
    return nullptr;
}

/// As its card shows it.
std::string ProgressOf(int id) {
    // There is no check for null, so the quest must be in one of the active sets.
    const ActiveQuest& active = *FindActive(id);
    return active.Quest.GetProgress(active);
}

// Keeps the order of the set, which several tests compare.
std::vector<int> GetIds(QuestType type) {
    std::vector<int> ids;
    for (const ActiveQuest& active : Find<TimedQuests>()->GetActiveQuests(type))
        ids.push_back(active.Quest.ID);
    return ids;
}

// Base decides whether the tests run with or without a screen. As it is a template parameter, its
// members are reached through this->.
template <typename Base>
class WithQuests : public WithBattle<Base> {
protected:
    // An empty object in place of the veteran's account logs in a new player.
    void LogInAndDraw(const Json& account = VeteranAccount()) {
        this->LogInWithAllManagers(account);
        AwaitSets();
    }

    /// The veteran, back later on the same day with these sets.
    void LogInWithSets(const std::string& daily, const std::string& weekly, int dailyPoints = 0) {
        // The login comes first because saving needs an account. It draws sets of its own, which
        // the two saves then replace in the stored data.
        LogInAndDraw();
        Find<BackendAPI>()->SaveUserData("daily_quests", daily);
        Find<BackendAPI>()->SaveUserData("weekly_quests", weekly);
        // Points are earned by claims on the server, which refuses a game's word for more.
        this->OnServer([&](server::Context& call) {
            call.GetPlayer(Find<BackendAuthentication>()->Info().AccountInfo.BackendId)
                .Statistics()
                .Set("daily_quest_points", dailyPoints);
        });
        // Up to here the running game still holds the sets that it drew. The relaunch makes it
        // read the stored ones.
        ComeBack();
    }

    void ComeBack() {
        this->Relaunch();
        AwaitSets();
    }

    /// Spends the energy that quest 2 asks for.
    static void CompleteTireless() {
        // Adding first makes sure that the balance covers the 250. That amount passes the 30 of
        // daily quest 2 and just meets the 250 of weekly quest 102, so both are completed by one
        // call.
        Find<GameEnergy>()->AddEnergy(250, false);
        Find<GameEnergy>()->SubtractEnergy(250);
    }

    void AwaitSets() {
        // A failed ASSERT leaves this helper but not the test that called it, so later failures in
        // the same test may only be its consequence.
        ASSERT_TRUE(this->StepUntil([] { return Find<TimedContentHandler>()->PreviousResult.has_value(); }));
    }
};

using TimedQuestsTest = WithQuests<GameTest>;
using QuestsScreenTest = WithQuests<ScreenTest>;

TEST_F(TimedQuestsTest, ANewPlayerGetsFullSetsOfWhatTheyCanDoAndKeepsThem) {
    LogInAndDraw(Json::object());
    std::set<int> drawn;
    for (int day = 0; day < 20; ++day) {
        // Stands in for the arrival of a new day and a new week, which replaces both sets. The
        // draw is random, so it is repeated 20 times.
        Find<TimedContentHandler>()->OnGotResult.Raise({.ResetDaily = true, .ResetWeekly = true});
        for (const QuestType type : {DAILY, WEEKLY}) {
            const std::vector<int> ids = GetIds(type);
            // Counting distinct numbers catches both a short set and a quest drawn twice.
            EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), TimedQuests::MaxQuests);
        }
        // The daily set opens with the same three quests in each draw.
        EXPECT_THAT(std::span(GetIds(DAILY).data(), 3), ElementsAre(1, 2, 3));
        // These need challenge or tower runs, which a new player has not reached yet.
        for (const int outOfReach : {14, 16, 115, 116})
            EXPECT_EQ(FindActive(outOfReach), nullptr);
        for (const QuestType type : {DAILY, WEEKLY}) {
            const std::vector<int> ids = GetIds(type);
            drawn.insert(ids.begin(), ids.end());
        }
    }
    // The opposite check: quests 17 and 112 must turn up in some draw, or the filter would be
    // holding back too much.
    EXPECT_TRUE(drawn.contains(17) && drawn.contains(112)) << "only challenge and tower runs wait for a level";

    const std::vector<int> daily = GetIds(DAILY);
    const std::vector<int> weekly = GetIds(WEEKLY);
    // The relaunch falls on the same day, so the stored sets must be read back and not drawn anew.
    ComeBack();
    EXPECT_EQ(GetIds(DAILY), daily);
    EXPECT_EQ(GetIds(WEEKLY), weekly);
}

TEST_F(TimedQuestsTest, AStoredSetIsReadLeniently) {
    // The unknown quest 999 is dropped, and so is 8x1, whose entry lacks the closing underscore.
    // Quest 6 without a state and quest 7 with the unknown state 9 are kept. Neither is claimable,
    // but both count as not claimed, which with quests 1 and 4 makes 4.
    LogInWithSets("1x1_4x0_999x2_5x2_6_7x9_8x1", "");
    EXPECT_THAT(GetIds(DAILY), ElementsAre(1, 4, 5, 6, 7));
    EXPECT_THAT(Find<TimedQuests>()->GetClaimable(DAILY), ElementsAre(4));
    EXPECT_EQ(Find<TimedQuests>()->GetNonClaimedQuestsAmount(), 4);
}

TEST_F(TimedQuestsTest, AOneShotQuestIsDoneOnlyByItsStoredMark) {
    LogInWithSets("8x1_12x1_", "");
    // The value under the first key leaves quest 8 in progress, even at 2, while the one under the
    // second key makes quest 12 claimable. Both are written before the relaunch, since they take
    // effect as the sets are loaded.
    Prefs::SetInt("ddlls4saa_8", 2);
    Prefs::SetInt("dq_odss_12", 1);
    ComeBack();
    EXPECT_EQ(FindActive(8)->State, Progress);
    EXPECT_EQ(FindActive(12)->State, Claimable);
}

TEST_F(TimedQuestsTest, EachKindCountsItsOwnEventsAndRemembersThem) {
    LogInWithSets("2x1_3x1_4x1_6x1_7x1_8x1_9x1_10x1_11x1_12x1_13x1_14x1_15x1_16x1_17x1_", "101x1_110x1_113x1_116x1_");
    // Raises the event directly, so that mode and name can be combined freely without a battle.
    const auto kill = [](GameMode mode, const char* name) {
        Find<QuestMatchEvents>()->OnEnemyKilled.Raise(mode, name);
    };
    const auto clear = [](int stageId) { Find<QuestMatchEvents>()->OnRoomCleared.Raise(stageId, 3, false); };
    // Each case is an action and the new progress of the quests that it moves; an empty map means
    // that nothing may change. The cases build on each other: quest 2 goes to 25, then to 35, past
    // its goal of 30, and ignores the third spending. A warrior counts for quest 116 in a
    // challenge but not in the tower, so mode and name both matter. Quest 17 keeps the highest
    // floor, so reaching floor 2 after floor 3 leaves it at 3.
    const std::vector<std::pair<std::function<void()>, std::map<int, int>>> cases{
        {[] { Find<GameEnergy>()->SubtractEnergy(25); }, {{2, 25}}},
        {[] { Find<GameEnergy>()->SubtractEnergy(10); }, {{2, 35}}},
        {[] { Find<GameEnergy>()->SubtractEnergy(10); }, {}},
        {[] { Find<IdleRewards>()->OnClaimed.Raise(); }, {{3, 1}}},
        {[&] { kill(GameMode::Adventure, "Slime"); }, {{4, 1}, {11, 1}}},
        {[&] { kill(GameMode::Tower, "Warrior"); }, {{4, 2}}},
        {[&] { kill(GameMode::Challenge, "Wolf"); }, {{4, 3}}},
        {[&] { kill(GameMode::Challenge, "Archer"); }, {{4, 4}, {14, 1}}},
        {[&] { kill(GameMode::Challenge, "Warrior"); }, {{4, 5}, {116, 1}}},
        {[&] { clear(6); }, {{101, 1}}},
        {[&] { clear(7); }, {{101, 2}, {13, 1}}},
        {[&] { clear(999); }, {}},
        {[] { Find<Levels>()->AddExperience(120, false); }, {{6, 120}}},
        {[] {
             // Quest 7 adds up the amounts, 1 + 2 = 3, and does not count the two entries.
             Find<Ores>()->ObtainOreItems({{1, 1}, {2, 2}});
         },
         {{7, 3}}},
        {[] { ObtainableCatalog::Instance().Find("chest-wood")->Obtain(); }, {{8, 1}}},
        {[] { Find<Chests>()->OnOpened.Raise(1, 5); }, {{9, 5}}},
        {[] { Find<LocalPlayerStats>()->OnMatchResult.Raise(MatchResult::Lose); }, {{10, 1}}},
        {[] { Find<LocalPlayerStats>()->OnMatchResult.Raise(MatchResult::Win); }, {{15, 1}}},
        {[] { Find<Eggs>()->OnEggHatched.Raise(*ObtainableCatalog::Instance().EggTypes().front()); }, {{12, 1}}},
        {[] { Find<TowerOfPower>()->OnFloorReached.Raise(3); }, {{17, 3}}},
        {[] { Find<TowerOfPower>()->OnFloorReached.Raise(2); }, {}},
        {[] { Find<TowerOfPower>()->OnRunFinished.Raise(3); }, {{16, 1}}},
        {[] { Find<Skills>()->OnSkillUnlocked.Raise(1); }, {{110, 1}}},
        {[] { Find<Pets>()->OnPetUpgraded.Raise(*Find<Pets>()->AllPets().front()); }, {{113, 1}}},
    };
    // Reads every active quest, so that an event that moves one it should not is noticed too.
    const auto readProgress = [] {
        std::map<int, int> progress;
        for (const QuestType type : {DAILY, WEEKLY}) {
            for (const int id : GetIds(type))
                progress[id] = FindActive(id)->GetProgressValue();
        }
        return progress;
    };
    // Starts from the values as they stand, so the cases state only what changes.
    std::map<int, int> expected = readProgress();
    for (size_t index = 0; index < cases.size(); ++index) {
        cases[index].first();
        for (const auto& [id, progress] : cases[index].second)
            expected[id] = progress;
        // Stops at the first mismatch, because the following cases expect the progress that this
        // one should have left.
        ASSERT_EQ(readProgress(), expected) << "case " << index;
    }
    EXPECT_THAT(Find<TimedQuests>()->GetClaimable(DAILY), ElementsAre(2, 3, 8, 9, 10, 12, 14, 15, 16));
    // A quest done by one event shows no count of it, and one whose completion is not stored counts nothing.
    EXPECT_EQ(ProgressOf(8), "0/1");
    EXPECT_EQ(ProgressOf(3), "0/1");
    EXPECT_EQ(FindActive(3)->Quest.GetProgressValue(*FindActive(3)), 0);
    EXPECT_EQ(FindActive(8)->Quest.GetProgressValue(*FindActive(8)), 1);

    ComeBack();
    // Quests 3 and 110 do not store their completion, so both start over after the relaunch and
    // quest 3 drops out of the claimable ones. The others return with the counts that they had.
    expected[3] = expected[110] = 0;
    EXPECT_EQ(readProgress(), expected);
    EXPECT_THAT(Find<TimedQuests>()->GetClaimable(DAILY), ElementsAre(2, 8, 9, 10, 12, 14, 15, 16));
}

TEST_F(TimedQuestsTest, RealBattlesFeedKillsDamageAndVictories) {
    LogInWithSets("1x1_4x1_14x1_", "105x1_");
    EnterStage(6);
    AwaitMyTurn();
    // Counted before the fight, while all enemies are alive with the hitpoints that the battle
    // will take from them.
    int enemies = 0;
    int hitPoints = 0;
    for (const Ref<IEntity>& entity : Match().GetAliveEntities()) {
        if (entity->GetTeamID() != Hero().GetTeamID()) {
            ++enemies;
            hitPoints += entity->GetHitpoints()->GetCurrent();
        }
    }
    // The quest may already stand above 0 by now, so the damage of this battle is measured as a
    // difference.
    const int damageBefore = FindActive(105)->GetProgressValue();
    // Each end with its mode, its count of kills, and the kills heard of by then.
    int killed = 0;
    std::vector<std::tuple<GameMode, int, int>> ends;
    Find<QuestMatchEvents>()->OnEnemyKilled.Subscribe(Find<Levels>().Get(), [&] { ++killed; });
    // The exchange stores the kills heard of so far and sets the counter back to 0 in one step,
    // ready for the next match.
    Find<QuestMatchEvents>()->OnMatchEnd.Subscribe(Find<Levels>().Get(), [&](GameMode mode, int kills) {
        ends.emplace_back(mode, kills, std::exchange(killed, 0));
    });
    std::vector<bool> firstClears;
    Find<QuestMatchEvents>()->OnRoomCleared.Subscribe(Find<Levels>().Get(),
                                                      [&](int, int, bool first) { firstClears.push_back(first); });
    // The hero loses 5 hitpoints as well. They must not enter the damage of quest 105, which has
    // to equal the enemies' hitpoints exactly.
    Hero().GetHitpoints()->IncreaseHP({.Amount = -5, .IsPiercing = true});
    WinMatch();
    // The entries are read by index below, so the test must stop if the end was not announced
    // exactly once.
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(std::get<0>(ends[0]), GameMode::Adventure);
    // Without this check, two counts of 0 would pass as equal on the next line.
    EXPECT_GT(std::get<1>(ends[0]), 0);
    EXPECT_EQ(std::get<1>(ends[0]), std::get<2>(ends[0]));
    EXPECT_THAT(firstClears, ElementsAre(false)) << "the veteran has won the stage before";
    EXPECT_EQ(ProgressOf(1), "1/3");
    EXPECT_EQ(FindActive(4)->GetProgressValue(), enemies);
    EXPECT_EQ(FindActive(105)->GetProgressValue() - damageBefore, hitPoints);

    // Quests recognise an enemy by the name sent with its death, so each opponent's fighter must
    // bear the name of its class.
    for (const ChallengeOpponentData& opponent : ChallengeCatalog::Get().Opponents)
        EXPECT_EQ(opponent.Fighter->GetName(), opponent.ClassName);
    // Kills heard of after an end, as the last blows land, count for no match.
    killed = 0;
    Scenes::Load(QuickChallenge::kSceneName);
    Step(2);
    AwaitMyTurn();
    WinMatch();
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(std::get<0>(ends[1]), GameMode::Challenge);
    EXPECT_EQ(std::get<1>(ends[1]), std::get<2>(ends[1])) << "each match counts its kills from 0";
    EXPECT_EQ(FindActive(14)->State, Claimable);
    // Quest 1 asks for adventure wins, so the challenge just won leaves it at 1 of 3.
    EXPECT_EQ(ProgressOf(1), "1/3");
}

TEST_F(TimedQuestsTest, NothingToClaimSendsNothingAndAddsNoPoints) {
    LogInWithSets("1x0_4x1_", "");
    int answers = 0;
    int updates = 0;
    Find<QuestPoints>()->OnPointsUpdated.Subscribe(Find<Levels>().Get(), [&] { ++updates; });
    // Quest 4 is named in the claim although it is still in progress, so the callback must stay
    // silent.
    Find<TimedQuests>()->ClaimRewards(DAILY, {4}, {Find<Levels>().Get(), [&] { ++answers; }});
    Find<QuestPoints>()->AddPoints(DAILY, 0, false);
    Find<QuestPoints>()->AddPoints(DAILY, -12, false);
    // Gives an answer 120 steps to arrive before its absence is checked.
    Step(120);
    EXPECT_EQ(answers, 0) << "quest 4 is still in progress";
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(Find<QuestPoints>()->GetPoints(DAILY), 0);
}

TEST_F(TimedQuestsTest, ANewDayClearsOnlyTheDailyProgressAndSilencesTheOldQuests) {
    LogInAndDraw();
    // One spending feeds both the daily quest 2 and the weekly quest 102.
    Find<GameEnergy>()->SubtractEnergy(25);
    int completions = 0;
    Find<TimedQuests>()->OnQuestCompleted.Subscribe(Find<Levels>().Get(), [&] { ++completions; });

    Find<TimedContentHandler>()->OnGotResult.Raise({.ResetDaily = true});
    // With the old 25 these 5 would make 30 and complete quest 2. No completion may be heard,
    // neither from the replaced quest nor from the new one.
    Find<GameEnergy>()->SubtractEnergy(5);
    EXPECT_EQ(completions, 0);
    ComeBack();
    // The daily count holds just the 5 spent after the reset, while the weekly one has kept 25 + 5
    // = 30.
    EXPECT_EQ(ProgressOf(2), "5/30");
    EXPECT_EQ(ProgressOf(102), "30/250");
}

TEST_F(QuestsScreenTest, AClaimIsPaidOnceAndARefusedQuestKeepsNeitherPointsNorReward) {
    // With 84 points the bonus, which costs 100, is out of reach. Quests 1, 4 and 7 are claimable.
    LogInWithSets("5x2_6x1_1x0_4x0_7x0_", "", 84);
    const int gold = Stored()["Currencies"]["SC"];
    Scenes::Load(SceneNames::MainMenu);
    Drive("tap questsButton\ntap claimBonus\nuntil \"Not enough points\"\nwait 3\ntap claimQuest1\nuntil obtainedItem\n"
          "wait 4");
    EXPECT_FALSE(Sees("claimQuest1"));

    // Another device has claimed quest 4 in the meantime.
    Find<BackendAPI>()->SaveUserData("daily_quests", "5x2_6x1_1x2_4x2_7x1_");
    // One tap claims quests 4 and 7 together, and the refusal of the first must not stop the
    // payment of the second.
    Drive("tap claimAllQuests\nuntil \"Failed to claim reward\"\nuntil \"75 gold\"\nwait 4");
    EXPECT_FALSE(Sees("claimAllQuests"));
    // Quests 1 and 7 bring the 24 points from 84 to 108. Quest 4 adds none here, nor any gold
    // below.
    EXPECT_EQ(Find<QuestPoints>()->GetPoints(DAILY), 108);
    EXPECT_EQ(Stored()["Statistics"]["daily_quest_points"], 108);
    EXPECT_EQ(Stored()["Currencies"]["SC"], gold + 150 + 75);
    EXPECT_EQ(Stored()["UserData"]["daily_quests"], "5x2_6x1_1x2_4x2_7x2_");
}

TEST_F(QuestsScreenTest, TheBonusCostsAHundredOfThePointsThatTheServerKnowsOf) {
    LogInWithSets("1x1_", "", 108);
    Scenes::Load(SceneNames::MainMenu);
    const int chests = Find<Chests>()->GetTotalChests();
    // The bonus takes 100 of the 108 points, so 8 must appear both on its bar and in the balance.
    Drive("tap questsButton\nuntil \"108\"\ntap claimBonus\nuntil obtainedItem\nwait 4\nuntil \"8/100\"\nuntil \"8\"");
    EXPECT_FALSE(Sees("\"108\"")) << "the daily balance beside the tabs follows the spending";
    EXPECT_EQ(Stored()["Statistics"]["daily_quest_points"], 8);

    // These points stay in the running game: it now counts 8 + 96 = 104, enough for a bonus, but
    // the server knows of 8 and refuses.
    Find<QuestPoints>()->AddPoints(DAILY, 96, false);
    Drive("tap claimBonus\nuntil \"Not enough points\"");
    ComeBack();
    // Counted after a login, so the number is the stored one: the first bonus gave its chest, the
    // refused one nothing.
    EXPECT_EQ(Find<Chests>()->GetTotalChests(), chests + 1);
}

TEST_F(QuestsScreenTest, QuestsCompletedTogetherShareOneBanner) {
    LogInWithSets("2x1_", "102x1_");
    Scenes::Load(SceneNames::MainMenu);
    Drive("wait 1");
    // Completes quests 2 and 102 in the same call, so two announcements compete for the banner.
    CompleteTireless();
    Drive("wait 0.5");
    EXPECT_TRUE(Sees("\"Tireless\""));
    EXPECT_FALSE(Sees("\"A Day's Work\""));
    // Three more seconds after the banner has gone leave time for a second one, had it been
    // queued.
    Drive("until gone \"Tireless\"\nwait 3");
    EXPECT_FALSE(Sees("\"Quest completed!\"")) << "each quest is announced once";
}

TEST_F(QuestsScreenTest, AQuestCompletedOnScreenIsClaimableOnceItsListIsBuiltAgain) {
    LogInWithSets("2x1_3x1_", "");
    Scenes::Load(SceneNames::MainMenu);
    Drive("tap questsButton\nuntil questsLeft");
    EXPECT_THAT(ReadWithin("questsLeft"), ElementsAre("2"));
    CompleteTireless();
    Drive("wait 0.5");
    // The quest itself has changed by now, so what the next checks see on the screen is the card's
    // doing.
    ASSERT_EQ(FindActive(2)->State, QuestState::Claimable);
    EXPECT_FALSE(Sees("claimQuest2")) << "the card keeps the look it was built with";
    EXPECT_THAT(ReadWithin("questsLeft"), ElementsAre("2"));
    // Switching to the other tab and back builds the list again, and the new card has the claim
    // button.
    Drive("tap weeklyTab\ntap dailyTab\nuntil claimQuest2\ntap claimQuest2\ntap obtainedItem\nwait 4");
    EXPECT_THAT(ReadWithin("questsLeft"), ElementsAre("1"));
    EXPECT_FALSE(Sees("claimQuest2"));
}

TEST_F(QuestsScreenTest, ClaimAllTakesOnlyTheQuestsWhoseCardsOfferedAClaim) {
    LogInWithSets("1x0_4x0_2x1_", "");
    Scenes::Load(SceneNames::MainMenu);
    Drive("tap questsButton\nuntil claimAllQuests");
    // Quest 2 becomes claimable after the cards were built, so the list on the screen and the
    // state of the quests differ when the button is tapped.
    CompleteTireless();
    Drive("wait 0.5\ntap claimAllQuests\nuntil obtainedItem\ntap obtainedItem\nwait 4");
    EXPECT_EQ(FindActive(1)->State, Claimed);
    EXPECT_EQ(FindActive(4)->State, Claimed);
    EXPECT_EQ(FindActive(2)->State, Claimable) << "its card had no claim button";
    EXPECT_FALSE(Sees("claimAllQuests"));
}

TEST_F(QuestsScreenTest, OpeningATabAfterMidnightFetchesTheNewSet) {
    LogInWithSets("1x2_", "101x1_");
    Scenes::Load(SceneNames::MainMenu);
    Drive("tap questsButton\nuntil \"Claimed\"");
    // Moves the clock past midnight while the quest screen is open, without a relaunch.
    Time::ShiftWallClock(std::chrono::hours(24));
    // The text belongs to quest 1, which was shown as claimed before. Seeing it again means that
    // the new set has replaced the old one.
    Drive("tap weeklyTab\ntap dailyTab\nuntil \"Win 3 adventure matches\"");
    EXPECT_EQ(GetIds(DAILY).size(), TimedQuests::MaxQuests);
    EXPECT_FALSE(Sees("\"Claimed\""));
}

} // namespace

/*
 * Checks the campaign's progress from the stored record to the rewards: which stages are open,
 * what a result changes, what a launch costs and how a region's reward is claimed. Tests log in
 * with a prepared account, act through the fixture's helpers, and compare the game's state with
 * what the server stored. Several relaunch the game to prove that a state was saved and not just
 * held in memory. Claims and reward rolls answer through a callback, so the tests step the game
 * until the answer arrives.
 */
#include "modes/adventure/Adventure.h"
#include "engine/platform/Prefs.h"

#include "app/scenes/SceneSets.h"
#include "contract/GameStatics.h"
#include "foundation/popups/TimedPopupUI.h"
#include "modes/adventure/AdventureProgression.h"
#include "rewards/chests/Chests.h"
#include "rewards/energy/GameEnergy.h"
#include "rewards/obtainables/ObtainableItem.h"
#include "server/frame/Context.h"
#include "server/player/Player.h"
#include "session/gateway/BackendAPI.h"
#include "session/login/BackendAuthentication.h"
#include "support/AdventureAccounts.h"
#include "support/SessionTest.h"

using enum Difficulty;
using enum AdventureRegion;
using testing::ElementsAre;

namespace {

class AdventureTest : public SessionTest {
protected:
    // Looked up again on each call, so a test can go on using it after Relaunch() without holding
    // a reference from before.
    static Adventure& Game() { return *Find<Adventure>(); }

    // CompleteLevelPoint takes no stage id and works on the launched stage, so that has to be set
    // first. LaunchStage is bypassed, so a win here needs no energy.
    static void Win(int stageId, int stars, Difficulty difficulty = Normal) {
        Game().SetLaunchedStage(stageId);
        Game().CompleteLevelPoint(stars, difficulty);
    }

    /// The ids of the stages of the twelve regions that are open and not yet won.
    static std::vector<int> OpenStages(Difficulty difficulty) {
        std::vector<int> ids;
        for (const AdventureRegionData& region : Game().Regions()) {
            for (const LevelAdventurePoint& stage : region.Stages) {
                if (!region.IsBonus() && stage.IsUnlocked(difficulty) && !stage.IsCompleted(difficulty))
                    ids.push_back(stage.ID);
            }
        }
        return ids;
    }

    // The claim is answered later through the callback. The optional tells "no answer yet" from a
    // refusal, and an answer that never comes fails the expectation and counts as not granted.
    bool Claim(AdventureRegion region) {
        std::optional<bool> isGranted;
        Find<AdventureProgression>()->ClaimRegionReward(
            region, {&Game(), [&](bool success, const Obtainable&) { isGranted = success; }});
        EXPECT_TRUE(StepUntil([&] { return isGranted.has_value(); }));
        return isGranted.value_or(false);
    }
};

} // namespace

TEST_F(AdventureTest, ADamagedRecordGivesWhatCanBeReadOfIt) {
    // Entries are a stage id, an x and the stars, parted by underscores. Here one has no stars,
    // one names an unknown stage, one has 77 stars, which is read as 3, and one is not a number.
    LogInWithAllManagers(Adventurer("3x2_5x0_9999x3_1x77_2xtwo_6x3"));
    EXPECT_EQ(Game().GetStage(3)->GetStars(Normal), 2);
    EXPECT_EQ(Game().GetStage(1)->GetStars(Normal), 3);
    // Stage 0 has no entry but is open from the start; 2 and 4 follow the won stages 1 and 3.
    // Stage 5 stays shut, since its own entry has no stars and stage 4 is not won.
    EXPECT_THAT(OpenStages(Normal), ElementsAre(0, 2, 4));
    EXPECT_THAT(OpenStages(Hard), ElementsAre());
}

TEST_F(AdventureTest, ABossOpensTheNextRegionAndTheNextDifficultyForGood) {
    LogInWithAllManagers(Adventurer(WonStages(7)));
    // One star is enough for the boss, stage 7, to open stage 8 on Normal and stage 0 on Hard.
    Win(7, 1);
    // The first pass checks the state right after the win, the second what a relaunch reads back.
    for (int run = 0; run < 2; ++run) {
        EXPECT_THAT(OpenStages(Normal), ElementsAre(8));
        EXPECT_THAT(OpenStages(Hard), ElementsAre(0));
        EXPECT_THAT(OpenStages(Nightmare), ElementsAre());
        EXPECT_EQ(Game().GetFrontierStage().ID, 8);
        Relaunch();
    }
}

TEST_F(AdventureTest, OnlyABetterResultIsKeptAndOnlyNewStarsPay) {
    LogInWithAllManagers(Adventurer("0x2_", "0x1_"));
    // One star is below the two on record and must leave them alone. The Hard result beats its
    // single star, and stage 1 is new on Normal, which makes it the first-time completion.
    Win(0, 1);
    Win(0, 3, Hard);
    Win(1, 2);
    EXPECT_EQ(Game().FirstTimeCompletedStageId, 1);
    const nlohmann::json records = Stored()["ReadOnlyData"];
    EXPECT_EQ(records["adventure2"], "0x2_1x2_");
    EXPECT_EQ(records["adventure2_Hard"], "0x3_");

    const auto& rewards = Campaign::Get().StarRewards;
    // The arguments are the new stars and the stars held before. Going from 0 to 2 pays the first
    // two rewards, from 2 to 3 only the third, and a result below the old one pays nothing.
    EXPECT_THAT(Adventure::GetRewards(2, 0), ElementsAre(rewards[0].Reward, rewards[1].Reward));
    EXPECT_THAT(Adventure::GetRewards(3, 2), ElementsAre(rewards[2].Reward));
    EXPECT_THAT(Adventure::GetRewards(1, 3), ElementsAre());

    // Stage 2 stays open and unwon, and stage 3 stays shut.
    Win(2, 0);
    EXPECT_THAT(OpenStages(Normal), ElementsAre(2)) << "a result without stars opens nothing";
}

TEST_F(AdventureTest, CompletionWeighsStarsAndLeavesOutTheBonusRegions) {
    LogInWithAllManagers(Adventurer(WonStages(112), WonStages(95, 1)));
    // The twelve regions have 96 stages, on three difficulties 288 wins. The expected values fit a
    // one-star win that weighs half: 96 + 95 / 2 = 143.5 of 288 is 49.8, cut to 49, and the next
    // win makes 144, exactly 50.
    EXPECT_EQ(Game().GetProgressPercentage(), 49);
    Win(95, 1, Hard);
    EXPECT_EQ(Game().GetProgressPercentage(), 50);
    EXPECT_EQ(Game().GetRegionData(Zado_1).GetProgressPercentage(), 50);
    // Ids from 96 up are left out on Hard and Nightmare, and the adventure must count as completed
    // without them.
    for (int id = 0; id < 96; ++id) {
        Win(id, 3, Hard);
        Win(id, 3, Nightmare);
    }
    EXPECT_TRUE(Game().IsAdventureCompleted());
}

TEST_F(AdventureTest, ALaunchIsPaidOnceAndRefusedWithoutEnergy) {
    nlohmann::json account = Adventurer(WonStages(2));
    account["Currencies"]["EN"] = 14;
    LogInWithAllManagers(account);
    const auto launch = [](int id) { Game().LaunchStage(*Game().GetStage(id), Normal); };

    // A launch costs 5 energy. In each pass the second launch comes while the first is under way
    // and must cost nothing, so 14 falls to 9 and then to 4. The scene is loaded anew so that the
    // next pass can launch again.
    for (const int energyLeft : {9, 4}) {
        LoadScene(AddOverlays);
        launch(1);
        launch(2);
        EXPECT_EQ(Find<GameEnergy>()->CurrentEnergy, energyLeft);
    }
    LoadScene(AddOverlays);
    // With 4 energy left the launch is refused, and stage 1 from the last paid launch stays the
    // launched one, in memory and in the preferences.
    launch(2);
    EXPECT_EQ(Find<TimedPopupUI>()->LastText(), "5 energy required");
    EXPECT_EQ(Game().LaunchedStageId, 1);
    // What was launched is also kept in the preferences.
    EXPECT_EQ(Prefs::GetInt(Adventure::LaunchedPointSaveKey, -1), 1);
    EXPECT_EQ(Stored()["Currencies"]["EN"], 4);
}

TEST_F(AdventureTest, TheKeptDifficultyIsNormalUnlessItNamesAnother) {
    const struct {
        std::optional<int> kept;
        Difficulty read;
    } cases[] = {{std::nullopt, Normal}, {1, Hard}, {2, Nightmare}, {-1, Normal}, {3, Normal}};
    for (const auto& [kept, read] : cases) {
        // The key is removed first, so that the case without a value really finds none. The -99
        // below only labels that case in a failure message.
        Prefs::Delete(Adventure::DifficultySaveKey);
        if (kept)
            Prefs::SetInt(Adventure::DifficultySaveKey, *kept);
        EXPECT_EQ(Adventure::LoadCurrentDifficulty(), read) << kept.value_or(-99);
    }
    Adventure::SaveCurrentDifficulty(Hard);
    EXPECT_EQ(Adventure::LoadCurrentDifficulty(), Hard);
}

TEST_F(AdventureTest, ARegionsRewardIsGivenOnceAndOnlyForItsBoss) {
    // Stages 0 to 14 are won: the first region's boss, stage 7, is beaten, while the second region
    // still lacks its own.
    LogInWithAllManagers(Adventurer(WonStages(15)));
    int gained = 0;
    Find<Chests>()->OnChestGained.Subscribe(&Game(), [&] { ++gained; });
    EXPECT_FALSE(Claim(Dodezi_2));
    // No region has this value; the claim must be answered with a refusal, not left hanging.
    EXPECT_FALSE(Claim(static_cast<AdventureRegion>(40)));
    EXPECT_TRUE(Claim(Dodezi_1));
    EXPECT_EQ(gained, 1);
    EXPECT_FALSE(Claim(Dodezi_1));

    Relaunch();
    EXPECT_TRUE(Find<AdventureProgression>()->IsRegionRewardClaimed(Dodezi_1));
    EXPECT_FALSE(Find<AdventureProgression>()->IsRegionRewardClaimed(Dodezi_2));
    EXPECT_EQ(Find<Chests>()->GetTotalChests(), 1);

    std::vector<bool> loaded;
    Find<AdventureProgression>()->OnProgressionLoaded.Subscribe(
        &Game(), [&](const AdventureProgressionData& data) { loaded.push_back(data.IsClaimed(Dodezi_1)); });
    const Ref<BackendAuthentication> login = Find<BackendAuthentication>();
    // Raising the event again stands for another login. The list must then hold exactly one entry,
    // so the progress is announced once, with the claim in it.
    login->OnAuthenticated.Raise(*login);
    EXPECT_EQ(loaded, std::vector{true}) << "each login tells what it read";
}

TEST_F(AdventureTest, ARegionsRewardIsClaimedAndGrantedTogetherWheneverTheGameIsKilled) {
    LogInWithAllManagers(Adventurer(WonStages(30)));
    // The moment of the kill, for one region each: before the claim leaves, or as soon as its answer has been read.
    for (const auto& [region, isAnswered] : {std::pair{Dodezi_1, false}, std::pair{Dodezi_2, true}}) {
        // Counted anew in each pass, because the first kill may or may not have left a chest
        // behind.
        const int chests = Find<Chests>()->GetTotalChests();
        std::optional<bool> isGranted;
        Find<AdventureProgression>()->ClaimRegionReward(region, {&Game(), [&](bool success, const Obtainable&) {
                                                                     isGranted = success;
                                                                     // Ending the session inside the callback leaves no
                                                                     // chance to send anything after the answer, so the
                                                                     // chest must already be stored with the claim.
                                                                     Find<BackendAPI>()->EndSession();
                                                                 }});
        if (isAnswered)
            ASSERT_TRUE(StepUntil([&] { return isGranted.has_value(); }));
        RelaunchAfterAKill();
        // Saving after the kill and relaunching once more shows that the restarted game does not
        // overwrite the claim or the chest with older data.
        SaveEverything();
        Relaunch();

        const bool isClaimed = Find<AdventureProgression>()->IsRegionRewardClaimed(region);
        // Without an answer either outcome is allowed, but claim and chest must agree: both there
        // or both missing. With an answer both must be there.
        EXPECT_EQ(Find<Chests>()->GetTotalChests(), chests + (isClaimed ? 1 : 0)) << "answered: " << isAnswered;
        if (isAnswered)
            EXPECT_TRUE(isClaimed && *isGranted);
    }
}

TEST_F(AdventureTest, AClaimThatTheServerRefusesGrantsAndMarksNothing) {
    LogInWithAllManagers(Adventurer(WonStages(30)));
    // Another device has claimed it meanwhile.
    OnServer([](server::Context& context) {
        // Only the server's record changes. The running game still believes the reward is
        // unclaimed, so it sends the claim and meets the refusal there.
        AdventureProgressionData claimed;
        claimed.SetClaimed(Dodezi_1);
        context.GetPlayer(Find<BackendAuthentication>()->GetPlayerId())
            .ReadOnlyData()
            .SetJson(GameStatics::KEY_ADVENTURE_PROGRESSION, claimed);
    });
    const int chests = Find<Chests>()->GetTotalChests();
    int gained = 0;
    Find<Chests>()->OnChestGained.Subscribe(&Game(), [&] { ++gained; });
    std::optional<bool> isGranted;
    Find<AdventureProgression>()->ClaimRegionReward(Dodezi_1, {&Game(), [&](bool success, const Obtainable&) {
                                                                   isGranted = success;
                                                                   // Checked inside the callback too, so that a chest
                                                                   // granted and taken back around the answer would be
                                                                   // noticed.
                                                                   EXPECT_EQ(Find<Chests>()->GetTotalChests(), chests);
                                                               }});
    // No frame has been stepped since the claim was sent, so this catches a mark or a chest set
    // ahead of the answer.
    EXPECT_FALSE(Find<AdventureProgression>()->IsRegionRewardClaimed(Dodezi_1)) << "not before the server agrees";
    EXPECT_EQ(Find<Chests>()->GetTotalChests(), chests) << "nor the chest";
    ASSERT_TRUE(StepUntil([&] { return isGranted.has_value(); }));
    EXPECT_FALSE(*isGranted);
    EXPECT_EQ(Find<Chests>()->GetTotalChests(), chests);
    EXPECT_EQ(gained, 0) << "no chest was gained, for the day's quest either";
    Relaunch();
    EXPECT_EQ(Find<Chests>()->GetTotalChests(), chests);
}

TEST_F(AdventureTest, TheTutorialStagesAlwaysDropWhatTheTutorialsPointAt) {
    LogInWithAllManagers(Adventurer(""));
    // A first win with three stars leaves room for two rolled rewards.
    const auto roll = [this](int stageId) {
        std::optional<std::vector<ObtainableKind>> kinds;
        const auto keep = [&](const Obtainables& rewards) {
            // Creates an empty list first, so that an answer without rewards also ends the wait
            // and fails on its content instead.
            kinds.emplace();
            std::ranges::transform(rewards, std::back_inserter(*kinds), &ObtainableItem::GetKind);
        };
        Game().RollChanceRewards(*Game().GetStage(stageId), 2, Normal, {&Game(), keep});
        EXPECT_TRUE(StepUntil([&] { return kinds.has_value(); }));
        return kinds.value();
    };
    // The rewards are rolled, so one good roll proves little. Stage 0 must give exactly these two
    // kinds in this order each time, stage 2 at least a companion.
    for (int attempt = 0; attempt < 20; ++attempt) {
        EXPECT_THAT(roll(0), ElementsAre(ObtainableKind::Wearable, ObtainableKind::Skill));
        EXPECT_THAT(roll(2), testing::Contains(ObtainableKind::Companion));
    }
}

TEST_F(AdventureTest, AnUnknownStageIsFoughtInTheFirstRegion) {
    LogInWithAllManagers(Adventurer(WonStages(7)));
    Game().SetLaunchedStage(9999);
    EXPECT_EQ(Game().GetLaunchedLevelRegion(), Dodezi_1);
    // Compares addresses: the fallback has to be the first region itself, not a copy of it.
    EXPECT_EQ(&Game().GetLaunchedRegionData(), &Game().Regions().front());
    EXPECT_EQ(Game().GetLaunchedRegionData().Environment, EnvironmentType::Rocky);
}

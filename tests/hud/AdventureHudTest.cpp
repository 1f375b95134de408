/*
 * Plays whole stages and challenges, and checks what the HUD shows at their start and in their
 * result. Most tests log in, enter a stage and wait for the player's turn; they then mine ores or
 * kill the enemies and follow the result panel by its labels. Positions and times are read from
 * the running scene, and the amounts awaited on screen are computed from catalog entries or player
 * data, so few are written out. Vertical positions grow downwards, so a smaller Y means higher on
 * the screen.
 */
#include "board/state/HexMapState.h"
#include "board/tiles/HexDataType.h"
#include "board/tiles/HexDataTypes.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "engine/quick/QuickDisplay.h"
#include "engine/quick/SpriteCache.h"
#include "engine/ui/View.h"
#include "engine/world/Camera.h"
#include "entities/spawning/EntityTemplate.h"
#include "foundation/effects/CurrencyEffectUI.h"
#include "hud/finish/FinishUI.h"
#include "hud/finish/MatchFinishUI.h"
#include "items/ores/OreCatalog.h"
#include "items/ores/OreWorldEffectItem.h"
#include "liveops/levels/Levels.h"
#include "match/finish/MatchFinish.h"
#include "match/flow/MatchManager.h"
#include "match/flow/MatchSettings.h"
#include "match/ores/MatchOres.h"
#include "modes/adventure/Adventure.h"
#include "modes/challenge/QuickChallenge.h"
#include "rewards/obtainables/ObtainableCatalog.h"
#include "session/player/PlayerData.h"
#include "support/BattleTest.h"

#include <chrono>
#include <thread>

namespace {

class AdventureHudTest : public BattleScreenTest, public Tracked {
protected:
    // Returns when the player may act, so that a test can hold tiles, mine or kill right away.
    void Begin(int stageId) {
        LogInWithAllManagers();
        EnterStage(stageId);
        AwaitMyTurn();
    }

    static void KillEnemies() {
        // Ends when no enemy is left to pick, which relies on a killed enemy no longer being
        // offered.
        while (const Ref<IEntity> enemy = Match().GetRandomEnemyEntity())
            Kill(*enemy);
    }

    /// Wins the match on show, and answers how long the gain of experience waits for the loot.
    double SecondsFromLootToGain() {
        // Read before the kill, since the win raises it; the awaited label is the difference, so
        // 120 before and 170 after would mean "+50 XP".
        const int experience = Find<Levels>()->Experience;
        std::optional<double> lootShown;
        // Listens on each finish panel in the scene, because challenges and adventure stages are
        // both timed through this method.
        for (const Ref<FinishUI>& panel : FindAll<FinishUI>())
            panel->OnLootShown.Subscribe(this, [&](const Obtainables&) { lootShown = Time::Now(); });
        KillEnemies();
        EXPECT_TRUE(StepUntil([&] { return lootShown.has_value(); }));
        const std::string gain = fmt::format("\"+{} XP\"", Find<Levels>()->Experience - experience);
        EXPECT_TRUE(StepUntil([&] { return Sees(gain); }));
        return Time::Now() - lootShown.value_or(0);
    }
};

TEST_F(AdventureHudTest, TheGoblinAndTheOresThatTheMatchsStartMayBringAreDrawnBehindThePanel) {
    DrawSpritesInBackground(true);
    nlohmann::json account = VeteranAccount();
    // The goblin keeps away while the winter's event runs.
    account["UserData"]["seasonal_event"] = R"({"CompletedEvents": [2]})";
    LogInWithAllManagers(account);
    EnterStage(3);
    const FigureLook& look = MatchSettings::Instance().TreasureGoblin->Look;
    const std::vector<const Ore*> ores = Find<MatchManager>()->OreKinds();
    ASSERT_FALSE(ores.empty());
    const std::string ore = HexDataTypes::Get()
                                .GetHexType(ores.back()->TileId)
                                .Visuals.GetEnvironmentSprite(Find<HexMapState>()->GetEnvType());
    // At the sizes at which they would show, the goblin's figure and what stands on a tile.
    const auto isKept = [this](const std::string& sprite, qreal side) {
        QuickDisplay& display = GetDriver().Display();
        // Turns board units into device pixels, as sprites are kept under their name and pixel
        // size. At a pixel ratio of 2, a canvas scale of 1.5 and a zoom of 1, a side of 122
        // becomes 366; another size would not be found.
        side *= display.Window().effectiveDevicePixelRatio() * display.Canvas().scale() * Camera::Main().Zoom;
        return FindKeptSprite({QString::fromStdString(sprite), QSizeF(side, side).toSize()}).has_value();
    };
    ASSERT_TRUE(StepUntil([&] {
        // The sprites are drawn on real time, so each engine step gives the background work a
        // millisecond.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // The start of the match also ends the wait, and the check that follows tells which of the
        // two came first.
        return (isKept(look.Sprite, 136 * look.Scale) && isKept(ore, 122)) || Match().IsMatchStarted();
    }));
    EXPECT_FALSE(Match().IsMatchStarted()) << "drawn before the rolls";
    DrawSpritesInBackground(std::nullopt);
}

TEST_F(AdventureHudTest, TheChecklistGoesOnceBothGesturesHaveBeenTried) {
    constexpr int kWater = 2;
    Begin(5);
    Hex& tile = *Find<HexMapState>()->GetPassableHexes().front();
    Find<HexMapState>()->SetHexType(tile.GetID(), kWater);
    Drive("until \"any character\"\nhold hex " + tile.GetID());
    // Holding a tile records the first gesture alone; the checklist stays until the hold on the
    // hero's tile records the second.
    EXPECT_TRUE(Prefs::Has("showHexUI"));
    EXPECT_FALSE(Prefs::Has("showEntityUI"));

    Drive("hold hex " + Hero().GetHexId() + "\nwait 2\ntap close\nuntil endTurn");
    EXPECT_TRUE(Prefs::Has("showEntityUI"));
    EXPECT_FALSE(Sees("\"any character\""));
}

TEST_F(AdventureHudTest, TheResultShowsTheMinedOresAndRunsThroughEveryNewLevel) {
    Begin(3);
    // One point short of a level, so the smallest gain crosses the threshold and the bar has to
    // run through a level change.
    Find<Levels>()->Experience = Levels::GetExperienceToLevel(2) - 1;
    const Ore& ore = OreCatalog::Instance().All().front();
    const std::string yield = fmt::format("\"+{}\"", ore.OresPerHit);
    Find<MatchOres>()->MineOre(Find<MatchOres>()->SpawnOreTile(ore));
    // The floating label must be gone before the match ends, or the same text awaited in the
    // result could be found on the board instead.
    Drive("until " + yield + "\nuntil gone " + yield);

    int coinsHome = 0;
    Find<CurrencyEffectUI>()->OnCurrencyReached.Subscribe(this, [&](CurrencyType) { ++coinsHome; });
    KillEnemies();
    Drive("until \"Mined\"\nuntil " + yield + "\nuntil \"Level up!\"");
    EXPECT_TRUE(ui::Locate("goldCounter") && ui::Locate("gemsCounter")) << "the balances stand over the result";
    Drive("wait 6");
    EXPECT_GT(coinsHome, 0) << "the won gold flies from its cell to the counter";
    Drive(fmt::format("until \"{}/{}\"", Find<Levels>()->Experience, Find<Levels>()->GetNextLevelExperience()));
    EXPECT_EQ(Find<Levels>()->GetLevel(), 3);
}

TEST_F(AdventureHudTest, PiecesOfAHitThatHaveNotSetOffStayHomeOnceTheTotalsShow) {
    Begin(3);
    MatchOres& ores = *Find<MatchOres>();
    const Ore& ore = OreCatalog::Instance().All().front();
    // With a single piece per hit there would be none left to hold back.
    ASSERT_GT(ore.OresPerHit, 1);
    ores.MineOre(ores.SpawnOreTile(ore));
    // Called for its effect, not its result: once the totals have been asked for, pieces still
    // waiting no longer set off.
    ores.GetMinedOreItems();
    // Ten frames give a later piece the time to appear if it were still to come.
    Step(10);
    EXPECT_EQ(FindAll<OreWorldEffectItem>().size(), 1U) << "the first piece sets off with the hit";
}

TEST_F(AdventureHudTest, TheBarStartsHalfASecondAfterTheLootAndAtOnceAfterTheStars) {
    LogInWithAllManagers(VeteranAccount());
    Find<QuickChallenge>()->Launch(ChallengeCatalog::Get().Opponents.at(0), Difficulty::Normal);
    // The state is looked for first, since Match() can be used only once it exists; entity 1 is
    // the opponent.
    ASSERT_TRUE(StepUntil([] { return Find<SingleplayerMatchState>() && Match().GetEntity(1); }));
    AwaitMyTurn();
    EXPECT_NEAR(SecondsFromLootToGain(), 0.5, 0.05) << "a challenge";

    EnterStage(3);
    AwaitMyTurn();
    // On a stage the stars come before the loot, so the gain follows at once, where a challenge
    // waits half a second.
    EXPECT_LT(SecondsFromLootToGain(), 0.05) << "an adventure stage";
}

TEST_F(AdventureHudTest, TheNewestHitOnAnOreIsListedFirstUnlessItYieldsNothing) {
    Begin(3);
    MatchOres& ores = *Find<MatchOres>();
    const Ore& older = OreCatalog::Instance().All().at(0);
    const Ore& newer = OreCatalog::Instance().All().at(2);
    // The rows are told apart by their amounts, so two equal yields would make the labels
    // ambiguous.
    ASSERT_NE(older.OresPerHit, newer.OresPerHit);
    ores.MineOre(ores.SpawnOreTile(older));
    ores.MineOre(ores.SpawnOreTile(newer));
    // Lowers the yield so far that the third hit gives "+0".
    ores.RatioIncreasePer = 0.1f;
    ores.MineOre(ores.SpawnOreTile(newer));
    const float olderY = GetDriver().Await(fmt::format("\"+{}\"", older.OresPerHit)).Y;
    EXPECT_LT(GetDriver().Await(fmt::format("\"+{}\"", newer.OresPerHit)).Y, olderY);
    // The order from the top is the newer ore, the older one, then the empty hit, although that
    // hit came last.
    EXPECT_GT(GetDriver().Await("\"+0\"").Y, olderY) << "a hit that yields nothing keeps the last place";
}

TEST_F(AdventureHudTest, AHeldSkillRewardShowsItsTooltipRatherThanTheCard) {
    Begin(3);
    // The stars come first, so the loot is read after the panel has opened.
    Find<MatchFinishUI>()->OnShown.Subscribe(
        this, [] { Find<MatchFinish>()->MatchRewards = {ObtainableCatalog::Instance().Find("skill:2")}; });
    KillEnemies();
    // The checks run while the finger is still down, as a tooltip is there for the length of the
    // hold.
    GetDriver().Hold(GetDriver().Await("reward0"), 0.8f, [this] {
        EXPECT_TRUE(Sees("tooltip"));
        EXPECT_FALSE(Sees("tooltipCard"));
    });
}

TEST_F(AdventureHudTest, APlayerWhoHurriesOnStillCompletesTheResult) {
    Begin(3);
    int completions = 0;
    Find<MatchFinishUI>()->OnShowUICompleted.Subscribe(this, [&] { ++completions; });
    KillEnemies();
    Drive("until resultNext");
    // Shows that the button can be tapped before the result has completed by itself. The tap then
    // completes it exactly once, and "VS" shows that the next match opens.
    ASSERT_EQ(completions, 0);
    Drive("tap resultNext\nuntil \"VS\"");
    EXPECT_EQ(completions, 1);
}

TEST_F(AdventureHudTest, ALostReplayOfTheFirstStageStillLeadsBackToTheMenu) {
    // Only a win leads a new player straight on, and a first stage once won offers no retry.
    LogInWithAllManagers({{"UserData", {{"terms_accepted", "True"}}}});
    EnterStage(Adventure::FirstLevelId);
    AwaitMyTurn();
    WinMatch();
    EnterStage(Adventure::FirstLevelId);
    AwaitMyTurn();
    // The block on returning is still in force during the replay, yet the way through surrender
    // reaches the main menu.
    ASSERT_TRUE(Find<Adventure>()->IsReturnMenuBlocked());
    Drive("tap matchMore\ntap matchMenu\ntap surrenderMatch\nuntil resultMenu\ntap resultMenu\nuntil scene MainMenu");
}

TEST_F(AdventureHudTest, AChallengeOpensWithThePlayerByNameAgainstTheSecondFighterToJoin) {
    LogInWithAllManagers(VeteranAccount());
    Find<QuickChallenge>()->Launch(ChallengeCatalog::Get().Opponents.at(2), Difficulty::Nightmare);
    ASSERT_TRUE(StepUntil([] { return Find<SingleplayerMatchState>() && Match().GetEntity(1); }));
    const std::string opponent = Match().GetEntity(1)->GetName();
    Drive("until \"VS\"\nuntil \"" + Find<PlayerData>()->PlayerName() + "\"\nuntil \"" + opponent + "\"");
    // A versus panel: one face a side, though the challenger brings three.
    EXPECT_TRUE(Sees("secondSide0"));
    EXPECT_FALSE(Sees("secondSide1"));
    // More than two fighters stand on the board, so the missing second portrait comes from the
    // panel and not from a lone opponent.
    ASSERT_GT(Match().GetAliveEntities().size(), 2U);
}

} // namespace

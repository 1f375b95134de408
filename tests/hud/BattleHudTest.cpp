/*
 * Runs small battles on a test board and checks the controls around them: skill bar, meters, turn
 * order, turn button and timer, opening panels, menus and log. Load builds the scene and places a
 * hero and two dummies; Begin also starts the match and waits for the hero's turn. Tests of the
 * opening call Load and start the match themselves, since by the time Begin returns the panel has
 * passed. Taps go through the driver, while damage and point changes are made directly on the
 * fighters, and the HUD is read a frame or more later.
 */
#include "app/scenes/SceneSets.h"
#include "engine/core/Time.h"
#include "engine/quick/QuickDisplay.h"
#include "engine/quick/SpriteCache.h"
#include "engine/ui/Display.h"
#include "engine/world/WorldView.h"
#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityHitpoints.h"
#include "entities/contracts/IEntityStatuses.h"
#include "entities/equipment/EntityEquipment.h"
#include "entities/equipment/HeroSprite.h"
#include "entities/figure/EntityFigure.h"
#include "foundation/input/InputState.h"
#include "foundation/popups/TimedPopupUI.h"
#include "hero/skills/Skills.h"
#include "hud/finish/MatchEndEloUI.h"
#include "hud/frame/MatchButtons.h"
#include "hud/frame/MatchPlayStateHandlerUI.h"
#include "hud/frame/MatchWaitUI.h"
#include "hud/inspection/EntityDataWorldUI.h"
#include "hud/log/MatchActionLogsUI.h"
#include "hud/menu/MatchExitUI.h"
#include "hud/order/TurnOrderListUI.h"
#include "hud/skillbar/PlayerSkillsUI.h"
#include "hud/start/MatchStartUI.h"
#include "hud/statuses/MatchEntityStatusTrackerUI.h"
#include "hud/trackers/ValueTrackersUI.h"
#include "hud/turn/MatchOnTurnUI.h"
#include "hud/turn/TurnButtonHandler.h"
#include "match/autoplay/MatchAutoPlay.h"
#include "match/logs/MatchActionLogs.h"
#include "match/referee/SingleplayerMatchState.h"
#include "match/timing/MatchTimeScale.h"
#include "match/timing/TurnDurationCounter.h"
#include "modes/adventure/Adventure.h"
#include "session/login/BackendAuthentication.h"
#include "session/player/ServerConfigurations.h"
#include "skills/SkillCatalog.h"
#include "skills/casting/MatchPlayerSkills.h"
#include "support/BoardTest.h"
#include "tutorial/hints/MatchSkillAssist.h"

#include <chrono>
#include <fmt/format.h>
#include <functional>
#include <set>
#include <thread>

namespace {

// The numbers are catalog ids, and they also form the names that the scripts tap, as in "skill74".
constexpr int kFireball = 74;
/// Has a cooldown of two rounds.
constexpr int kFlameWave = 62;
/// Is locked in the first round.
constexpr int kMeteor = 72;

/// Shown or not.
bool HasItem(const QQuickItem& within, const QString& name) {
    // Searches the children depth first and leaves out the given item itself. Visibility is not
    // asked, so an element that was made ahead and is still hidden is found, which Sees would not
    // report.
    return std::ranges::any_of(within.childItems(), [&](const QQuickItem* item) {
        return item->objectName() == name || HasItem(*item, name);
    });
}

/// The hero at 1,1 and two dummies, under the controls of a battle.
class BattleHudTest : public BoardTest {
protected:
    BattleHudTest() : BoardTest(true) {}

    // Adds the controls that each test needs, then the extras, and places the fighters last. It
    // leaves the match unstarted. A second call within a test replaces the three fighter
    // references with those of the new board.
    void Load(const SceneRecipe& extras = {}, std::string sceneName = "Test") {
        LoadBoard(
            {},
            [&](SceneBuilder& scene) {
                AddOverlays(scene);
                scene.Add<MatchPlayStateHandlerUI>();
                scene.Add<TurnOrderListUI>();
                scene.Add<ValueTrackersUI>();
                scene.Add<TurnButtonHandler>();
                scene.Add<PlayerSkillsUI>();
                scene.Add<MatchOnTurnUI>();
                if (extras)
                    extras(scene);
            },
            std::move(sceneName));
        // The order of placement sets the ids that tests use directly: the far enemy is entity 2.
        m_Hero = &PlaceHero("1,1", {kFireball, kFlameWave, kMeteor});
        m_Enemy = &PlaceDummy("4,1");
        m_FarEnemy = &PlaceDummy("7,5");
    }

    // Returns on the hero's first turn with the end-turn button on show, so the opening banner has
    // already passed.
    void Begin(const SceneRecipe& extras = {}, std::string sceneName = "Test") {
        Load(extras, std::move(sceneName));
        StartMatch();
        Drive({"until endTurn"});
    }

    void Drive(const std::vector<std::string>& lines) {
        for (const std::string& line : lines)
            GetDriver().Run(line);
    }

    bool Sees(const std::string& target) { return GetDriver().Find(target).has_value(); }

    // Gives the live item, so a cooldown read later is the current one. The skill must be on the
    // bar, as the result is dereferenced.
    static const SkillItemUI& Item(int skillId) {
        return *Find<PlayerSkillsUI>()->GetSkillItem(SkillCatalog::Instance().Get(skillId));
    }

    static bool IsAiming() { return Find<MatchPlayerSkills>()->IsTargetMode; }

    /// Turns of 30 seconds, without a login.
    static void AddTurnTimer(SceneBuilder& scene) {
        // With authentication switched off the configuration is filled in by hand, before the
        // counter is added.
        scene.Add<BackendAuthentication>().SetEnabled(false);
        scene.Add<ServerConfigurations>().Config.TurnDuration = 30;
        scene.Add<TurnDurationCounter>();
    }

    static size_t LogLineCount() { return Find<MatchActionLogsUI>()->GetLineCount(); }

    Ref<IEntity> m_Hero;
    Ref<IEntity> m_Enemy;
    Ref<IEntity> m_FarEnemy;
};

TEST_F(BattleHudTest, ATapSelectsAndCancelsAndALongPressOnlyShowsTheCard) {
    Begin();
    Drive({"tap skill74"});
    EXPECT_TRUE(IsAiming());
    // A second tap on the selected skill takes the aim back.
    Drive({"tap skill74"});
    EXPECT_FALSE(IsAiming());

    // The checks inside run while the button is held. After the release the card is gone and no
    // aim has begun, so a hold does not count as a tap.
    GetDriver().Hold(GetDriver().Await("skill74"), 0.8f, [] {
        // The card stands one card's width right of the bar's left edge.
        const std::optional<Rect> card = ui::Locate("heldCard");
        ASSERT_TRUE(card);
        EXPECT_NEAR(card->Origin.X, ui::Locate("skill74")->Origin.X + card->Size.X, 3) << "a pressed button shrinks";
    });
    EXPECT_FALSE(IsAiming());
    EXPECT_FALSE(ui::Locate("heldCard"));

    // This skill is locked in the first round, so the tap gives the message and does not start
    // aiming.
    Drive({"tap skill72"});
    EXPECT_FALSE(IsAiming());
    EXPECT_EQ(Find<TimedPopupUI>()->LastText(), "Can't use right now");
}

TEST_F(BattleHudTest, ButtonsFollowCooldownsAndActionPoints) {
    Begin();
    // A lock for the first round reads as a cooldown of 1, which the next round clears.
    EXPECT_EQ(Item(kMeteor).CooldownLeft, 1);
    Drive({"tap skill62", "tap hex 4,1"});
    EXPECT_FALSE(Item(kFireball).IsAvailable()) << "the bar rests after a cast";
    EXPECT_FALSE(Sees("endTurn"));
    WaitSeconds(1.5f);
    EXPECT_EQ(Item(kFlameWave).CooldownLeft, 2);
    EXPECT_TRUE(Item(kFireball).IsAvailable());
    // Takes away so many points that the skill becomes too dear, though it has no cooldown.
    m_Hero->IncreaseAP(-30);
    EXPECT_FALSE(Item(kFireball).IsAvailable());

    Drive({"tap endTurn", "until \"ENEMY'S TURN\"", "until endTurn"});
    // The round that passed lowers the cast skill from 2 to 1 and opens the locked one.
    EXPECT_EQ(Item(kFlameWave).CooldownLeft, 1);
    EXPECT_TRUE(Item(kMeteor).IsAvailable());
}

TEST_F(BattleHudTest, AMeterWithNothingToHoldStaysEmpty) {
    Begin();
    // Both maxima become 0, so the meters have to show 0 out of 0. The fill must still exist and
    // have no width.
    m_Hero->IncreaseMaxMP(-m_Hero->GetMaxMP());
    m_Hero->IncreaseMaxAP(-m_Hero->GetMaxAP());
    WaitSeconds(1);
    for (const char* meter : {"mpTrackerFill", "apTrackerFill"}) {
        const std::optional<Rect> fill = ui::Locate(meter);
        ASSERT_TRUE(fill) << meter;
        EXPECT_EQ(fill->Size.X, 0) << meter;
    }
    EXPECT_TRUE(Sees("\"0\""));
    EXPECT_FALSE(Sees("\"0 / 0\"")) << "each meter reads its value alone";
    EXPECT_TRUE(Sees(fmt::format("\"{}\"", m_Hero->GetHitpoints()->GetCurrent())));
}

TEST_F(BattleHudTest, HitPointsReadAsANumberAloneThatFollowsEveryChange) {
    Begin();
    const IEntityHitpoints& hitpoints = *m_Hero->GetHitpoints();
    // Compares the whole list of texts inside the tracker, so an added maximum or label would fail
    // it as much as a wrong number.
    const auto shown = [&] { return ReadWithin("hpTracker") == std::vector{std::to_string(hitpoints.GetCurrent())}; };
    EXPECT_TRUE(shown());
    EXPECT_FALSE(ui::Locate("hpTrackerFill")) << "no bar stands behind the number";

    m_Hero->GetHitpoints()->IncreaseHP(-25, DamageType::Neutral);
    Step();
    // Makes sure that the damage landed, as the number would otherwise match without having
    // followed anything.
    ASSERT_LT(hitpoints.GetCurrent(), hitpoints.GetMax());
    EXPECT_TRUE(shown()) << "after a loss";
}

TEST_F(BattleHudTest, TheActionPointMeterStepsFourHundredthsAFrameAndMayOvershoot) {
    Begin();
    // With a maximum and a stock of 100, one point is one hundredth of the bar, so shares and
    // points read alike.
    m_Hero->IncreaseMaxAP(100 - m_Hero->GetMaxAP());
    m_Hero->IncreaseAP(100 - m_Hero->GetCurrentAP());
    WaitSeconds(1);
    const auto fill = [] { return ui::Locate("apTrackerFill").value().Size.X; };
    const float full = fill();
    ASSERT_GT(full, 100);

    struct Case {
        int Drop;
        int Steps;
        float Share;
    };
    // At 4 hundredths a frame a loss of 40 takes 10 steps and ends on 0.6. A loss of 50 would need
    // 12.5 steps, so it takes 13, and the bar rests at 100 - 52, or 0.48.
    for (const Case test : {Case{40, 10, 0.6f}, Case{50, 13, 0.48f}}) {
        m_Hero->IncreaseAP(-test.Drop);
        // The first step comes with the change itself.
        int steps = 1;
        // Notes the width, steps a frame and compares, until a frame changes nothing; that last
        // frame is not counted.
        for (float before = fill(); Step(), fill() != before; before = fill())
            ++steps;
        EXPECT_EQ(steps, test.Steps) << test.Drop;
        EXPECT_NEAR(fill() / full, test.Share, 0.005f) << test.Drop;
        // Refills the bar and lets it come to rest, so that the next case starts from full as
        // well.
        m_Hero->IncreaseAP(100 - m_Hero->GetCurrentAP());
        WaitSeconds(1);
    }
}

TEST_F(BattleHudTest, PointsAboveTheMaximumFillTheMeterAndTheBarsThenRest) {
    Begin();
    WaitSeconds(1);
    const auto fill = [] { return ui::Locate("apTrackerFill").value().Size.X; };
    const float full = fill();
    // Brings the hero to twice the maximum on a full bar. The width must stop at full, and the
    // filling must end although the points lie beyond what the bar can show.
    m_Hero->IncreaseAP(m_Hero->GetMaxAP());
    WaitSeconds(1);
    EXPECT_EQ(fill(), full);
    EXPECT_FALSE(Find<ValueTrackersUI>()->IsFilling());
}

TEST_F(BattleHudTest, EachChangeOfActionOrMovementPointsFlashesItsOwnBarOnly) {
    Begin();
    WaitSeconds(1);
    const auto flashing = [](const char* bar) { return ui::Locate(fmt::format("{}Glare", bar)).has_value(); };
    struct Case {
        const char* What;
        std::function<void()> Change;
        bool AP;
        bool MP;
    };
    // A change of 0 action points still flashes the bar, as the flash follows the change and not
    // the difference. Losing hit points flashes neither bar.
    const Case cases[] = {
        {"an AP change of nothing", [&] { m_Hero->IncreaseAP(0); }, true, false},
        {"an MP loss", [&] { m_Hero->IncreaseMP(-1); }, false, true},
        {"a hit point loss", [&] { m_Hero->GetHitpoints()->IncreaseHP(-5, DamageType::Neutral); }, false, false},
    };
    for (const Case& test : cases) {
        test.Change();
        Step();
        EXPECT_EQ(flashing("apTracker"), test.AP) << test.What;
        EXPECT_EQ(flashing("mpTracker"), test.MP) << test.What;
        // Lets the glare die away before the next case reads both bars.
        WaitSeconds(1);
    }
}

TEST_F(BattleHudTest, TheMatchsEndCutsTheBannerShortAndLeavesThePointerOverTheLastFighterOnTurn) {
    // Begin would wait for the end-turn button, and the banner has to be still on show when the
    // enemies die.
    Load();
    StartMatch();
    Drive({"until \"Your Turn\""});
    // Takes each enemy's whole hit points in one piercing hit, which ends the match within the two
    // frames stepped below.
    for (IEntity* enemy : {m_Enemy.Get(), m_FarEnemy.Get()})
        enemy->GetHitpoints()->IncreaseHP({.Amount = -enemy->GetHitpoints()->GetCurrent(), .IsPiercing = true});
    Step(2);
    ASSERT_TRUE(Match().IsMatchOver());
    EXPECT_FALSE(Sees("\"Your Turn\""));
    EXPECT_TRUE(m_Hero->Get<EntityDataWorldUI>()->IsTurnPointerShown());
}

TEST_F(BattleHudTest, TheControlsComeBackAfterAnyRunOfPlayStates) {
    Load();
    StartMatch();
    // The two states follow each other with no Free between them, so a single return to Free has
    // to undo both.
    for (const MatchPlayState state : {MatchPlayState::Spectator, MatchPlayState::Cinematic}) {
        Match().SetPlayState(state);
        WaitSeconds(0.3f);
        EXPECT_FALSE(Sees("endTurn"));
        EXPECT_FALSE(Item(kFireball).IsAvailable());
    }
    Match().SetPlayState(MatchPlayState::Free);
    // The button is held back until the replayed banner is over; the taps that follow show that
    // both the skill and the turn button work again.
    EXPECT_FALSE(Find<TurnButtonHandler>()->IsInteractable()) << "the banner that was cut short plays again";
    Drive({"tap skill74", "tap endTurn", "until \"ENEMY'S TURN\""});
}

TEST_F(BattleHudTest, TheOrderStartsWithTheFighterOnTurnEvenAfterADeath) {
    Begin();
    // More damage than the dummy has, so it dies during the hero's turn.
    m_Enemy->GetHitpoints()->IncreaseHP(-1000, DamageType::Neutral);
    Drive({"wait 2", "tap turnOrder2", "tap turnOrder1", "tap endTurn", "wait 0.5"});
    // The turn skips the dead fighter and goes to entity 2. The heads before that one have left
    // the row.
    ASSERT_TRUE(Match().IsTurnOf(2));
    EXPECT_FALSE(Sees("turnOrder0"));
    EXPECT_FALSE(Sees("turnOrder1"));
    EXPECT_TRUE(Sees("turnOrder2"));
}

TEST_F(BattleHudTest, HintsTakeTheOrdersPlaceForTheWholeMatch) {
    Begin([](SceneBuilder& scene) {
        scene.Add<BackendAuthentication>().SetEnabled(false);
        scene.Add<Adventure>().LaunchedStageId = 1;
        // The launched stage and the selected skill are set here so that the assist has what it
        // needs to become active.
        scene.Add<Skills>().SelectedSkillIds = {kFireball};
        scene.Add<MatchAutoPlay>();
        scene.Add<MatchSkillAssist>();
    });
    // If the assist were idle, the missing turn order would prove nothing.
    ASSERT_TRUE(Find<MatchSkillAssist>()->IsAssistActive);
    // Passes the hero's turn on, since the order must also stay away after the turn has changed.
    Drive({"tap endTurn", "wait 3"});
    EXPECT_FALSE(Sees("turnOrder0"));
    EXPECT_FALSE(Sees("turnOrder1"));
}

TEST_F(BattleHudTest, AFullOrderCoversNoFightersHitPointsNorMarkAndStaysAboveTheTrackers) {
    Load();
    // Five more dummies make eight fighters. Those that need not be killed carry the "Summoned"
    // mark as well.
    for (const char* hexId : {"5,1", "6,1", "5,3", "6,3", "7,3"})
        PlaceDummy(hexId).SetMustKill(false);
    StartMatch();
    Drive({"until endTurn", "wait 1"});

    const ui::Display& display = *Engine::Current().Display();
    std::vector<Rect> frames;
    std::vector<std::pair<int, Rect>> marks;
    for (int index = 0; index < 8; ++index) {
        const std::string name = fmt::format("turnOrder{}", index);
        frames.push_back(display.Locate(name + "Frame").value());
        marks.emplace_back(index, display.Locate(name + "Hp").value());
        if (const std::optional<Rect> summoned = display.Locate(name + "Summoned"))
            marks.emplace_back(index, *summoned);
    }
    // Eight hit point labels and five marks make 13; a missing mark would otherwise slip through
    // the loops unchecked.
    EXPECT_EQ(marks.size(), 8 + 5);
    // The comparisons are strict, so rectangles that just touch do not overlap: one from 0 to 10
    // and one from 10 to 20 are apart.
    const auto overlap = [](const Rect& one, const Rect& other) {
        return one.Origin.X < other.Origin.X + other.Size.X && other.Origin.X < one.Origin.X + one.Size.X &&
               one.Origin.Y < other.Origin.Y + other.Size.Y && other.Origin.Y < one.Origin.Y + one.Size.Y;
    };
    for (const auto& [owner, mark] : marks) {
        // A mark may lie on its own fighter's frame, but on none of the other seven.
        for (int index = 0; index < 8; ++index)
            EXPECT_TRUE(index == owner || !overlap(mark, frames[index])) << owner << " under " << index;
    }
    // The lowest edge is the greatest sum of top and height, as Y grows downwards; it must lie
    // above the top of the hit point tracker.
    const Rect lowest =
        std::ranges::max(marks, {}, [](const auto& mark) { return mark.second.Origin.Y + mark.second.Size.Y; }).second;
    EXPECT_LT(lowest.Origin.Y + lowest.Size.Y, display.Locate("hpTracker").value().Origin.Y);
}

TEST_F(BattleHudTest, TheTimerEndsMyTurnOnceTheButtonWouldAllowIt) {
    Begin(AddTurnTimer);
    WaitSeconds(20);
    // With the button disabled, the 40 seconds added below overrun the 30 of the turn, and still
    // the turn stays with the hero.
    Find<TurnButtonHandler>()->DisableTurnButton(true);
    Find<TurnDurationCounter>()->OnUnPause(40);
    WaitSeconds(1);
    EXPECT_TRUE(Match().IsTurnOf(m_Hero->GetId()));

    Find<TurnButtonHandler>()->DisableTurnButton(false);
    // The time is already up, so the turn ends within three frames of the button being allowed
    // again.
    Step(3);
    EXPECT_TRUE(Match().IsTurnOf(m_Enemy->GetId()));
}

TEST_F(BattleHudTest, TheTurnTimerKeepsTheLengthThatTheMatchBeganWith) {
    Load(AddTurnTimer, "Game_QuickChallenge");
    StartMatch();
    Drive({"until endTurn"});
    // Changed in the middle of the match; the next turn must still count from 30 and not from 90.
    Find<ServerConfigurations>()->Config.TurnDuration = 90;
    Match().SetNextTurn();
    // The remaining time is read only once the turn has passed on, as the hero's own turn had
    // begun under the old value anyway.
    ASSERT_TRUE(StepUntil([this] { return !Match().IsTurnOf(m_Hero->GetId()); }));
    EXPECT_LE(Find<TurnDurationCounter>()->GetSecondsRemaining(), 30);
}

TEST_F(BattleHudTest, APressThatComesTooLateInATimedTurnShowsNothingAndEndsNothing) {
    Begin(AddTurnTimer, "Game_QuickChallenge");
    // Passes all but 1.4 seconds of the turn: with 25 left, 23.6 go by. That is too little for a
    // press to count, so the tap shows no effect and the timer ends the turn by itself.
    Find<TurnDurationCounter>()->OnUnPause(Find<TurnDurationCounter>()->GetSecondsRemaining() - 1.4);
    Drive({"tap endTurn"});
    EXPECT_FALSE(Find<TurnButtonHandler>()->IsPressEffectPlaying());
    EXPECT_TRUE(Match().IsTurnOf(m_Hero->GetId()));

    // The same tap early in the next turn does play its effect and ends the turn, which shows that
    // the refusal came from the time left.
    Drive({"until \"ENEMY'S TURN\"", "until endTurn", "tap endTurn"});
    EXPECT_TRUE(Find<TurnButtonHandler>()->IsPressEffectPlaying());
    EXPECT_FALSE(Match().IsTurnOf(m_Hero->GetId()));
}

TEST_F(BattleHudTest, TheSpeedCyclesAndCarriesOverToTheNextMatch) {
    const SceneRecipe speedButton = [](SceneBuilder& scene) { scene.Add<MatchTimeScale>(); };
    Begin(speedButton);
    // The button goes from 1.2 to 1.4 and wraps to 1. Stopping on 1 matters: the match opened at
    // 1.2, so finding 1 after the next load shows that the choice was kept.
    Drive({"until \"1.2X\"", "tap gameSpeed", "until \"1.4X\"", "tap gameSpeed", "until \"1X\""});
    Load(speedButton);
    EXPECT_EQ(MatchTimeScale::SpeedScale(), 1);
}

TEST_F(BattleHudTest, TheVersusScreenShowsTheFightersAgainAndSurvivesADeath) {
    Load([](SceneBuilder& scene) { scene.Add<BattleStartUI>(); });
    // Goes straight to the match state, so that the test can watch the panel while the start is
    // under way.
    Match().StartMatch();
    Drive({"until \"VS\""});
    // The figures on the board are hidden while the panel is up, and they return by the time the
    // match has started.
    EXPECT_TRUE(m_Hero->GetFigure()->IsHidden());
    ASSERT_TRUE(StepUntil([] { return Match().IsMatchStarted(); }));
    EXPECT_FALSE(m_Hero->GetFigure()->IsHidden());

    // Removes a fighter that the panel has shown, then lets two seconds pass; there is no further
    // check than that the scene keeps running.
    Match().GetEntity(2)->GetHitpoints()->RemoveFromMatch(true, true);
    WaitSeconds(2);
}

TEST_F(BattleHudTest, TheFightersFlashInTurnAQuarterSecondApartAsThePanelEnds) {
    Load([](SceneBuilder& scene) { scene.Add<BattleStartUI>(); });
    Match().StartMatch();
    // Hidden and then shown again marks the end of the panel, the moment from which the flashes
    // are timed.
    ASSERT_TRUE(StepUntil([this] { return m_Hero->GetFigure()->IsHidden(); }));
    ASSERT_TRUE(StepUntil([this] { return !m_Hero->GetFigure()->IsHidden(); }));
    // An effect lives for several frames, so the set lets each one count once, at the frame where
    // it first appears.
    std::set<const WorldEffect*> seen;
    std::vector<double> flashes;
    for (const double end = Time::Now() + 1.5; Time::Now() < end; Step()) {
        for (const Ref<WorldEffect>& effect : FindAll<WorldEffect>())
            if (seen.insert(effect.Get()).second)
                flashes.push_back(Time::Now());
    }
    // One flash for each living fighter; without the count, a missing flash would go unnoticed by
    // the loop over the gaps.
    ASSERT_EQ(flashes.size(), Match().GetAliveEntities().size());
    for (size_t next = 1; next < flashes.size(); ++next)
        EXPECT_NEAR(flashes[next] - flashes[next - 1], 0.27, Time::kStep) << next;
}

TEST_F(BattleHudTest, TheIntroductionCoversTheBoardAsItHidesTheFiguresAndShowsEachFighterOnItsSide) {
    Load([](SceneBuilder& scene) { scene.Add<AdventureStartUI>(); });
    // The tile can be reached before the start, so its absence below is the panel's doing.
    ASSERT_TRUE(Sees("hex 4,1"));
    Match().StartMatch();
    ASSERT_TRUE(StepUntil([this] { return m_Hero->GetFigure()->IsHidden(); }));
    // No frame shows the board bare of its figures and open to taps before the panel comes in.
    EXPECT_FALSE(Sees("hex 4,1"));
    Drive({"until \"VS\""});
    // The hero stands alone on the first side and the two dummies fill the second. The next index
    // on each side must be absent, so no spare portrait is shown.
    for (const auto& [portrait, isShown] : {std::pair{"firstSide0", true},
                                            {"firstSide1", false},
                                            {"secondSide0", true},
                                            {"secondSide1", true},
                                            {"secondSide2", false}})
        EXPECT_EQ(Sees(portrait), isShown) << portrait;
    ASSERT_TRUE(StepUntil([] { return Match().IsMatchStarted(); }));
    EXPECT_FALSE(m_Hero->GetFigure()->IsHidden());
    EXPECT_TRUE(Sees("hex 4,1"));
}

TEST_F(BattleHudTest, TheIntroductionShowsAFighterDrawnFromALookByItsBareFaceCloseUp) {
    Load([](SceneBuilder& scene) { scene.Add<AdventureStartUI>(); });
    // Places a fighter that has character visuals, unlike the test's own hero and dummies, whose
    // portraits are their head sprites.
    IEntity& drawn = Place(R"({"Id": "test-look", "Class": "PlayerEntitySkilled", "MaxHP": 100})", "2,2", 0);
    const CharacterVisuals* look = drawn.Get<EntityEquipment>()->GetVisuals();
    ASSERT_TRUE(look);
    EXPECT_EQ(AdventureStartUI::GetPortrait(drawn)["sprite"].Text(), HeroSprite::Face(*look));
    EXPECT_EQ(AdventureStartUI::GetPortrait(drawn)["scale"].Int(), 2) << "a face is shown close up";
    EXPECT_EQ(AdventureStartUI::GetPortrait(*m_Enemy)["scale"].Int(), 0) << "a head sprite is shown whole";
    // Keeps the comparison of the portrait meaningful: were face and head sprite the same, either
    // choice would pass.
    EXPECT_NE(HeroSprite::Face(*look), drawn.GetHeadSprite());
    EXPECT_EQ(AdventureStartUI::GetPortrait(*m_Hero)["sprite"].Text(), m_Hero->GetHeadSprite());
    EXPECT_EQ(AdventureStartUI::GetPortrait(*m_Enemy)["sprite"].Text(), m_Enemy->GetHeadSprite());
    EXPECT_EQ(AdventureStartUI::GetPortrait(*m_Enemy)["name"].Text(), m_Enemy->GetName());
}

TEST_F(BattleHudTest, WhatTheOpeningMakesAheadComesInOnTheFirstTurnAsItWouldHave) {
    Load([](SceneBuilder& scene) {
        scene.Add<BattleStartUI>();
        scene.Add<MatchEntityStatusTrackerUI>();
    });
    // Gives the status list an entry before the match starts; an empty list could not show whether
    // it was held back.
    m_Hero->GetStatuses()->Apply({StatusType::Poison});
    Match().StartMatch();
    // The bar, the order, the meters and the status list are made while the panel rests, all out of sight.
    Drive({"until \"VS\"", "wait 1.2"});
    // The checks on hidden parts count only while the panel still rests, so the wait above must
    // not outlast it.
    ASSERT_FALSE(Match().IsMatchStarted());
    EXPECT_FALSE(Sees("skill74"));
    EXPECT_FALSE(Sees("turnOrder0"));
    EXPECT_FALSE(Sees("\"Your Turn\""));
    for (const char* tracker : {"hpTracker", "apTracker", "mpTracker"})
        EXPECT_FALSE(Sees(tracker)) << tracker << " before the hero's first turn";
    EXPECT_FALSE(Sees("myStatus0")) << "statuses are listed from the hero's first turn";

    ASSERT_TRUE(StepUntil([] { return Match().IsMatchStarted(); }));
    // The numbers written ahead are the first turn's, and its bars still fill from empty, a step a frame.
    EXPECT_EQ(ReadWithin("hpTracker"), std::vector{std::to_string(m_Hero->GetHitpoints()->GetCurrent())});
    EXPECT_EQ(ReadWithin("apTracker"), std::vector{std::to_string(m_Hero->GetCurrentAP())});
    const auto apFill = [] { return ui::Locate("apTrackerFill").value().Size.X; };
    // Read in the frame in which the match starts: the fill is below a tenth of the tracker, and
    // one more frame widens it. Had it been made ahead at its full width, both checks would fail.
    const float firstStep = apFill();
    EXPECT_LT(firstStep, 0.1f * ui::Locate("apTracker").value().Size.X);
    Step();
    EXPECT_GT(apFill(), firstStep);
    Drive({"until \"Your Turn\"", "until endTurn"});
    for (const char* head : {"turnOrder0", "turnOrder1", "turnOrder2"})
        EXPECT_TRUE(Sees(head)) << head;
    EXPECT_FALSE(Sees("turnOrder3"));
    EXPECT_TRUE(Sees("myStatus0"));
    EXPECT_TRUE(Item(kFireball).IsAvailable());
    // Preparing the bar early must not use up a round: the locked skill still reads 1, as it does
    // in a battle begun without a panel.
    EXPECT_EQ(Item(kMeteor).CooldownLeft, 1);
    // A button made ahead has to answer taps as well as be seen.
    Drive({"tap skill74"});
    EXPECT_TRUE(IsAiming());
}

TEST_F(BattleHudTest, AFighterThatJoinsAsTheMatchStartsHasItsHeadMadeBeforeTheFirstRound) {
    Load([](SceneBuilder& scene) { scene.Add<BattleStartUI>(); });
    // As a creature that the match's start rolls.
    Match().OnBeforeMatchStarted.Subscribe(&Match(), [this] { PlaceDummy("6,1").SetMustKill(false); });
    bool isMadeAhead = false;
    // Looks through the item tree, since the head is still hidden at this point. The joined
    // fighter is the fourth, so its head has index 3.
    Match().OnBeforeRoundChanged.Subscribe(&Match(), [this, &isMadeAhead] {
        isMadeAhead = HasItem(*GetDriver().Display().Window().contentItem(), "turnOrder3Summoned");
    });
    Match().StartMatch();
    ASSERT_TRUE(StepUntil([] { return Match().IsMatchStarted(); }));
    EXPECT_TRUE(isMadeAhead);
    Drive({"until endTurn"});
    for (const char* head : {"turnOrder0", "turnOrder1", "turnOrder2", "turnOrder3", "turnOrder3Summoned"})
        EXPECT_TRUE(Sees(head)) << head;
    // Four fighters give the indices 0 to 3; a fifth head would mean that the late arrival was
    // added twice.
    EXPECT_FALSE(Sees("turnOrder4"));
}

TEST_F(BattleHudTest, TheOpeningDrawsTheHudAheadWithTheEndTurnButtonThatTheFirstTurnBringsIn) {
    DrawSpritesInBackground(true);
    Load([](SceneBuilder& scene) { scene.Add<BattleStartUI>(); });
    Match().StartMatch();
    QuickDisplay& display = GetDriver().Display();
    // Kept sprites are looked up by pixel size, so the 50 units of the glyph are scaled by pixel
    // ratio and canvas. At 2 and 1.5 that makes 150 pixels a side.
    const qreal pixelsPerUnit = display.Window().effectiveDevicePixelRatio() * display.Canvas().scale();
    // On the button, which stays hidden until the turn.
    const SpriteRequest glyph{"glyph/sands-of-time:bone", (QSizeF(50, 50) * pixelsPerUnit).toSize()};
    ASSERT_TRUE(StepUntil([&] {
        // Steps may run faster than the clock, and the drawing needs real time; the pause lends it
        // some.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return FindKeptSprite(glyph) || Match().IsMatchStarted();
    }));
    EXPECT_FALSE(Match().IsMatchStarted()) << "drawn while the panel rests";
    // The glyph is ready while its button stays out of sight until the first turn.
    EXPECT_FALSE(Sees("endTurn"));
    DrawSpritesInBackground(std::nullopt);
}

TEST_F(BattleHudTest, TheWaitCoverLiftsWhenTheMatchStarts) {
    Load([](SceneBuilder& scene) { scene.Add<MatchWaitUI>(); });
    EXPECT_TRUE(Sees("\"Preparing Match\""));
    EXPECT_TRUE(InputState::IsLocked()) << "the board takes no taps under the cover";
    // The cover is lifted by the start of the match and not by a tap, so the lock must be gone
    // once the hero's turn has come.
    StartMatch();
    Drive({"until endTurn"});
    EXPECT_FALSE(InputState::IsLocked());
}

TEST_F(BattleHudTest, TheLastVetoAddedDecidesWhetherTheMenuOpens) {
    Begin([](SceneBuilder& scene) {
        scene.Add<MatchButtons>();
        scene.Add<MatchExitUI>();
    });
    // Two separate owners, so that each veto can be subscribed and withdrawn by itself.
    const Tracked first;
    const Tracked last;
    const auto menu = Find<MatchExitUI>();
    for (const bool lastAnswer : {false, true}) {
        // Asks for the closed menu first, so that each pass starts alike.
        menu->OpenExitConfirmPanelClick(false);
        // Each handler writes its answer into the same flag, so the later write stands. The first
        // one answers the opposite, and a menu that listened to it would fail in both passes.
        menu->CanOpenConfirmPanel.Subscribe(&first, [&](bool& canOpen) { canOpen = !lastAnswer; });
        menu->CanOpenConfirmPanel.Subscribe(&last, [&](bool& canOpen) { canOpen = lastAnswer; });
        menu->OpenExitConfirmPanelClick(true);
        Step();
        EXPECT_EQ(Sees("leaveMatch"), lastAnswer);
        EXPECT_EQ(InputState::IsLocked(), lastAnswer) << "an open menu keeps taps off the board";
        // Withdrawn before the next pass, or the old handlers would answer along with the new
        // ones.
        menu->CanOpenConfirmPanel.Unsubscribe(&first);
        menu->CanOpenConfirmPanel.Unsubscribe(&last);
    }
    // Leaving hands the board back at once, while the mode's fade runs.
    menu->ConfirmExitClick();
    EXPECT_FALSE(InputState::IsLocked());
}

// The menu's buttons are those that the scene's components list as they are created, those made after it included.
TEST_F(BattleHudTest, OneMenuButtonShowsItselfAndTwoFoldBehindTheFoldOut) {
    for (const bool withLog : {false, true}) {
        SCOPED_TRACE(withLog ? "two buttons" : "one button");
        Begin([withLog](SceneBuilder& scene) {
            // The recorder comes before the buttons and the log's own button after them, so the
            // group has to pick up an entry that is created later than itself.
            if (withLog)
                scene.Add<MatchActionLogs>();
            scene.Add<MatchButtons>();
            scene.Add<MatchExitUI>();
            if (withLog)
                scene.Add<MatchActionLogsUI>();
        });
        // Two entries hide behind the fold-out, whereas a single one takes its place and no
        // fold-out is shown.
        EXPECT_EQ(Sees("matchMore"), withLog);
        EXPECT_EQ(Sees("matchMenu"), !withLog);
        if (!withLog)
            continue;
        EXPECT_FALSE(Sees("matchLog"));
        Drive({"tap matchMore"});
        EXPECT_TRUE(Sees("matchMenu"));
        EXPECT_TRUE(Sees("matchLog"));
        // Only the fold-out folds them: an entry that is chosen and closed again leaves the group open.
        Drive({"tap matchLog", "until close", "tap close", "until gone close"});
        EXPECT_TRUE(Sees("matchMenu"));
        Drive({"tap matchMore"});
        EXPECT_FALSE(Sees("matchMenu"));
    }
}

TEST_F(BattleHudTest, TheLogOpensOnWhatTheRecorderHoldsAndOnlyGrowsAfterwards) {
    Begin([](SceneBuilder& scene) {
        scene.Add<MatchActionLogs>();
        scene.Add<MatchButtons>();
        scene.Add<MatchActionLogsUI>();
    });
    // Makes twice as many changes as the recorder keeps, so the oldest have been dropped before
    // the log opens. Losing 1 comes first and regaining it second, which leaves the hero's hit
    // points level.
    for (int hit = 0; hit < 2 * static_cast<int>(MatchActionLogs::MaxLogs); ++hit)
        m_Hero->GetHitpoints()->IncreaseHP(hit % 2 ? 1 : -1, DamageType::Neutral);
    Drive({"tap matchLog", "until logLines"});
    EXPECT_EQ(LogLineCount(), MatchActionLogs::MaxLogs + 1) << "as many as the recorder keeps";
    for (int hit = 0; hit < 4; ++hit)
        m_Hero->GetHitpoints()->IncreaseHP(hit % 2 ? 1 : -1, DamageType::Neutral);
    Step();
    // Four more changes add four lines, from MaxLogs + 1 to MaxLogs + 5. The open log drops none
    // of its lines, though the recorder is full.
    EXPECT_EQ(LogLineCount(), MatchActionLogs::MaxLogs + 5) << "a line once shown stays";
}

TEST_F(ScreenTest, ARankedResultNamesTheWinnerFirst) {
    LoadScene([](SceneBuilder& scene) { scene.Add<MatchEndEloUI>(ui::Layer::Screen); });
    // The first player lost, so the second is the winner. The changes are new less old: 1025 -
    // 1010 gives +15 and 984 - 1000 gives -16.
    Find<MatchEndEloUI>()->Show(MatchResult::Lose, {"Rowan", 1000, 984}, {"Ash", 1010, 1025});
    Drive("until \"Change: +15\"\nuntil \"Change: -16\"");
    // The winner's line must stand higher, so its Y is the smaller one, although that player was
    // passed second.
    EXPECT_LT(GetDriver().Await("\"Ash (1025)\"").Y, GetDriver().Await("\"Rowan (984)\"").Y);
}

} // namespace

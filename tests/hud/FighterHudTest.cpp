/*
 * Checks what the match screen shows about fighters: hit point texts, status icons, inspection
 * panels, plates over heads, the death camera and speech. One test calls the text formatter
 * directly; the others build a small board with a hero and two dummies, change a fighter or drive
 * the input, then step time and measure the result. Layout checks compare screen rectangles, in
 * which Y grows downwards from the top edge. Begin must run before the fighters are used.
 */
#include "board/view/HexMapCreator.h"
#include "engine/core/Enum.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "engine/quick/QuickDisplay.h"
#include "engine/text/Markup.h"
#include "engine/world/Camera.h"
#include "engine/world/WorldView.h"
#include "entities/contracts/IEntityHitpoints.h"
#include "entities/contracts/IEntityStatuses.h"
#include "entities/orbs/EntityEquipmentOrbs.h"
#include "entities/spawning/EntitySpawner.h"
#include "entities/spawning/EntityTemplates.h"
#include "foundation/settings/GamePreferences.h"
#include "foundation/text/GameColors.h"
#include "foundation/text/SpriteAssetUtility.h"
#include "foundation/tooltips/TooltipUI.h"
#include "foundation/transitions/TransitionID.h"
#include "foundation/transitions/UITransition.h"
#include "hud/effects/MatchImpactEffects.h"
#include "hud/frame/MatchPlayStateHandlerUI.h"
#include "hud/inspection/MatchEntityStatsUI.h"
#include "hud/inspection/MatchStatsUI.h"
#include "hud/speech/MatchEntitySpeech.h"
#include "hud/statuses/MatchEntityStatusTrackerUI.h"
#include "hud/texts/WorldActionUI.h"
#include "items/orbs/Orbs.h"
#include "match/referee/SingleplayerMatchState.h"
#include "support/BoardTest.h"

namespace {

constexpr int kVigorOrb = 3;
constexpr int kLeechOrb = 43;

TEST(WorldActionTextTest, HitPointTextsTellWhatHappened) {
    struct Case {
        HpUpdateData Change;
        std::string Text;
        float Size;
        std::string Color = GameColors::COLOR_HP;
    };
    // Damage shows the full Difference, even past what was left: 30 hit points struck for 100 read
    // "-100". Healing shows only what was gained: 80 to 100 reads "+20" although 50 was offered. A
    // critical hit adds an exclamation mark and its own colour, and a resisted amount follows in
    // brackets without its sign.
    const Case cases[] = {
        {{.Previous = 30, .Current = 0, .Difference = -100}, "-100", 1.1f},
        {{.Previous = 80, .Current = 100, .Difference = 50}, "+20", 1},
        {{.IsCritical = true, .Previous = 50, .Current = 40, .Difference = -10},
         "-10!",
         0.7f,
         GameColors::COLOR_CRITICAL},
        {{.Previous = 90, .Current = 50, .Difference = -40, .Resisted = -20}, "-40 (20)", 0.8f},
    };
    for (const Case& test : cases) {
        const ActionTextItem item = WorldActionUI::Describe(test.Change).value();
        EXPECT_EQ(Markup::Plain(item.Text), test.Text);
        EXPECT_FLOAT_EQ(item.FontSize, test.Size);
        EXPECT_EQ(item.Color, test.Color) << test.Text;
    }
    // Healing at full hit points gains nothing and so yields no text. Neither does a change whose
    // Difference is left out, even though Current is higher than Previous.
    EXPECT_FALSE(WorldActionUI::Describe({.Previous = 100, .Current = 100, .Difference = 20}));
    EXPECT_FALSE(WorldActionUI::Describe({.Previous = 40, .Current = 120}));
}

// Searches depth first and returns the first match or null. The root's own name is not tested, and
// a child is tested before its descendants.
const QQuickItem* ItemNamed(const QQuickItem& root, const QString& name) {
    for (const QQuickItem* child : root.childItems()) {
        if (child->objectName() == name)
            return child;
        if (const QQuickItem* found = ItemNamed(*child, name))
            return found;
    }
    return nullptr;
}

class FighterHudTest : public BoardTest {
protected:
    FighterHudTest() : BoardTest(true) {}

    // A method that each test calls, not SetUp, so that a test can set a preference before the
    // board exists. The interface parts are added while the scene is built, ahead of the fighters
    // and the start of the match. The fighter references are empty until this has run.
    void Begin() {
        LoadBoard({}, [](SceneBuilder& scene) {
            scene.Add<TooltipUI>();
            scene.Add<MatchPlayStateHandlerUI>();
            scene.Add<MatchEntityStatusTrackerUI>();
            scene.Add<MatchEntityStatsUI>();
            scene.Add<MatchStatsUI>();
            scene.Add<MatchEntitySpeech>();
            scene.Add<MatchImpactEffects>();
        });
        m_Hero = &PlaceHero("1,1");
        m_Enemy = &PlaceDummy("4,2");
        m_TopEnemy = &PlaceDummy("4,5");
        StartMatch();
    }

    bool Sees(const std::string& target) { return GetDriver().Find(target).has_value(); }

    Ref<IEntity> m_Hero, m_Enemy, m_TopEnemy;
};

TEST_F(FighterHudTest, ALongPressOnAFighterOpensItsPanelUntilItIsClosed) {
    Begin();
    // Applying every status fills the list far enough to need an entry with index 25, while the
    // enemy has no worn gear to show.
    m_Enemy->GetStatuses()->Apply(EnumValues<StatusType>());
    GetDriver().Run("hold hex 4,2");
    WaitSeconds(0.5f);
    EXPECT_TRUE(Sees("status25"));
    EXPECT_FALSE(Sees("worn0"));

    GetDriver().Run("tap close");
    m_Hero->Object().Add<EntityEquipmentOrbs>().SetOrbs({kVigorOrb, kLeechOrb});
    GetDriver().Run("hold hex 1,1");
    WaitSeconds(0.5f);
    EXPECT_TRUE(Sees("worn6"));
    EXPECT_FALSE(Sees("status0"));
    // Each orb of the hero's gear explains itself when tapped, and goes away on a tap.
    EXPECT_FALSE(Sees("passiveDetails"));
    // The orb entries count from zero, so orb1 is the second one set, kLeechOrb.
    GetDriver().Run("tap orb1");
    EXPECT_TRUE(Sees("\"" + Orbs::GetOrb(kLeechOrb)->PassiveName + "\""));
    GetDriver().Run("tap passiveDetails");
    EXPECT_FALSE(Sees("passiveDetails"));

    GetDriver().Run("tap close");
    // No fighter was placed on this tile, so a long press there must leave the panel closed.
    GetDriver().Run("hold hex 6,1");
    EXPECT_FALSE(Find<MatchEntityStatsUI>()->IsShown());
}

TEST_F(FighterHudTest, TheHerosStatusesAreListedAndExplainThemselves) {
    Begin();
    // Two stacks of Poison share one entry, so three applications give only myStatus0 and
    // myStatus1. The enemy's Burn must not appear among them.
    m_Hero->GetStatuses()->Apply({StatusType::Poison, StatusType::Luck, StatusType::Poison});
    m_Enemy->GetStatuses()->Apply({StatusType::Burn});
    // The check runs inside the hold, while the button is still down, because the tooltip closes
    // on release.
    GetDriver().Hold(GetDriver().Await("myStatus0"), 1, [] { EXPECT_TRUE(Find<TooltipUI>()->IsShown()); });
    Drive("touch 1 down myStatus0\nwait 0.8");
    EXPECT_TRUE(Find<TooltipUI>()->IsShown());
    Drive("touch 1 up myStatus0\nwait 0.1");
    EXPECT_FALSE(Find<TooltipUI>()->IsShown()) << "a finger that lifts closes it as a mouse's button does";
    EXPECT_TRUE(Sees("myStatus1"));
    EXPECT_FALSE(Sees("myStatus2"));

    // One stack is taken from each status: Poison falls from 2 to 1 and stays, while Luck falls
    // from 1 to 0 and its entry goes.
    m_Hero->GetStatuses()->RemoveStacks(1);
    Step();
    EXPECT_TRUE(Sees("myStatus0"));
    EXPECT_FALSE(Sees("myStatus1"));
}

TEST_F(FighterHudTest, OnlyTheStatusThatChangedPopsAgain) {
    Begin();
    m_Hero->GetStatuses()->Apply({StatusType::Poison, StatusType::Luck, StatusType::Burn});
    GetDriver().Await("myStatus2");
    // An entry counts as popping while its disc is drawn larger than its resting scale of 1; the
    // small margin absorbs rounding. A missing entry or disc reads as not popping.
    const auto popping = [this](int index) {
        const QQuickItem* entry = ItemNamed(GetDriver().Display().Canvas(), "myStatus" + QString::number(index));
        const QQuickItem* disc = entry ? ItemNamed(*entry, "statusDisc") : nullptr;
        return disc && disc->scale() > 1.001;
    };
    // The three new entries pop as well, so their animations must end before a later pop can be
    // put down to the next change.
    WaitSeconds(1);
    m_Hero->GetStatuses()->Apply({StatusType::Luck});
    Step();
    EXPECT_FALSE(popping(0));
    EXPECT_TRUE(popping(1)) << "the second stack of Luck";
    EXPECT_FALSE(popping(2));

    WaitSeconds(1);
    // Without Poison, Luck moves from index 1 to 0 and Burn from 2 to 1. A pop tied to the index
    // instead of the status would show up here.
    m_Hero->GetStatuses()->RemoveStacks({StatusType::Poison});
    Step();
    EXPECT_FALSE(Sees("myStatus2"));
    EXPECT_FALSE(popping(0)) << "Luck only moves up";
    EXPECT_FALSE(popping(1));
}

TEST_F(FighterHudTest, TheTileGuidesClosingTakesTheFightersPanelWithIt) {
    Begin();
    GetDriver().Run("hold hex 4,2");
    WaitSeconds(0.5f);
    ASSERT_TRUE(Find<MatchEntityStatsUI>()->IsShown());
    // Both transitions report through the same event, so the panel has to tell them apart: the end
    // of scaling up leaves it open, and the end of scaling down closes it.
    Find<UITransition>()->OnTransitionFinished.Raise(TransitionID::ScaleUpTransitionID);
    EXPECT_TRUE(Find<MatchEntityStatsUI>()->IsShown());
    Find<UITransition>()->OnTransitionFinished.Raise(TransitionID::ScaleDownTransitionID);
    EXPECT_FALSE(Find<MatchEntityStatsUI>()->IsShown());
}

TEST_F(FighterHudTest, AFightersBarBearsAMarkWhileItHasStatuses) {
    Begin();
    // Marks are named after the entity's id, which lets the test clear the hero's statuses and see
    // that the enemy's mark stays.
    const std::string heroMark = "statusMark" + std::to_string(m_Hero->GetId());
    const std::string enemyMark = "statusMark" + std::to_string(m_Enemy->GetId());
    EXPECT_FALSE(Sees(heroMark));
    m_Hero->GetStatuses()->Apply({StatusType::Poison, StatusType::Luck});
    m_Enemy->GetStatuses()->Apply({StatusType::Burn});
    Step();
    EXPECT_TRUE(Sees(heroMark));
    EXPECT_TRUE(Sees(enemyMark));

    m_Hero->GetStatuses()->RemoveStacks({StatusType::Poison, StatusType::Luck});
    Step();
    EXPECT_FALSE(Sees(heroMark)) << "none are left";
    EXPECT_TRUE(Sees(enemyMark));
}

TEST_F(FighterHudTest, AGiantInTheTopRowKeepsItsHeadOnTheScreen) {
    Begin();
    const Ref<IEntity> giant =
        Find<EntitySpawner>()->SpawnEntity(EntityTemplates::Instance().Get("god-zado"), "2,5", 1);
    // Zero is the top edge of the screen, so a negative Y would put the head out of sight.
    EXPECT_GE(Camera::Main().WorldToScreen(giant->GetHighestPosition()).Y, 0);
}

TEST_F(FighterHudTest, APlateMakesWayForABosssPlateAndOnlyForIt) {
    Begin();
    const Ref<IEntity> boss =
        Find<EntitySpawner>()->SpawnEntity(EntityTemplates::Instance().Get("boss-zozaro"), "6,3", 1);
    // Just behind the tall boss, a fighter's head is level with the boss's plate; elsewhere nothing is in the way.
    const Ref<IEntity> behindBoss = &PlaceDummy("6,4");
    // The control case: with no tall fighter in front, its plate must stay above its head.
    const Ref<IEntity> alone = &PlaceDummy("2,4");
    WaitSeconds(0.5f);

    const auto plate = [](const Ref<IEntity>& fighter) {
        return ui::Locate(fmt::format("plate{}", fighter->GetId())).value();
    };
    const auto head = [](const Ref<IEntity>& fighter) {
        return Camera::Main().WorldToScreen(fighter->GetHighestPosition()).Y;
    };
    const Rect front = plate(boss), back = plate(behindBoss);
    // The rectangles are apart if one ends before the other begins sideways, or if the front plate
    // ends above the back one. A back plate lifted wholly above the boss's plate does not count.
    const bool apart = front.Origin.X + front.Size.X <= back.Origin.X ||
                       back.Origin.X + back.Size.X <= front.Origin.X || front.Origin.Y + front.Size.Y <= back.Origin.Y;
    EXPECT_TRUE(apart);
    // The bottom of the plate may pass the top of the head by at most one pixel, which allows for
    // rounding.
    EXPECT_LE(plate(alone).Origin.Y + plate(alone).Size.Y, head(alone) + 1);
    EXPECT_LE(front.Origin.Y + front.Size.Y, head(boss) + 1);
    // The fighter behind has given way downwards: its plate now reaches below the top of its own
    // head.
    EXPECT_GT(back.Origin.Y + back.Size.Y, head(behindBoss) + 1);

    // Once the boss is gone from before it, it has the room over its head again.
    boss->SetHex(&At("3,1"));
    // The body is moved along with the tile, since heads and plates are measured from where the
    // fighter stands in the world.
    boss->Object().SetPosition(Board().GetPosition(At("3,1")));
    WaitSeconds(0.2f);
    EXPECT_LE(plate(behindBoss).Origin.Y + plate(behindBoss).Size.Y, head(behindBoss) + 1);
}

TEST_F(FighterHudTest, ATallFightersPlateKeepsOffTheFeetOfAFighterTwoRowsBack) {
    Begin();
    const Ref<IEntity> golem =
        Find<EntitySpawner>()->SpawnEntity(EntityTemplates::Instance().Get("moss-golem"), "2,2", 1);
    const Ref<IEntity> back = &PlaceDummy("2,4");
    WaitSeconds(0.5f);

    // The name stands over the bar while it has room.
    const std::optional<Rect> name = ui::Locate(fmt::format("name{}", golem->GetId()));
    // The name is the higher of the two parts, so its top edge is the one that could reach the
    // feet behind. Without a name, the plate itself is measured.
    const Rect plate = name ? *name : ui::Locate(fmt::format("plate{}", golem->GetId())).value();
    const Vec2 feet = Camera::Main().WorldToScreen(back->Object().Position());
    EXPECT_GE(plate.Origin.Y + 1, feet.Y);
    // The one behind keeps its own plate over its head.
    EXPECT_TRUE(ui::Locate(fmt::format("name{}", back->GetId())));
}

// A burst of changes comes out one text at a time: each on a tick of the queue, a tenth of a second apart, once the
// last text has had two thirds of a second alone.
TEST_F(FighterHudTest, QueuedTextsComeOutOnTheQueuesTicksTwoThirdsOfASecondApart) {
    Begin();
    WorldActionUI& texts = *m_Hero->Get<WorldActionUI>();
    // Each text is a child of the hero's object that carries a WorldEffect, so counting such
    // children shows when one comes out.
    const auto shown = [&] {
        return std::ranges::count_if(m_Hero->Object().Children(),
                                     [](const Ref<SceneObject>& child) { return child && child->Get<WorldEffect>(); });
    };
    constexpr int kTick = Time::kFramesPerSecond / 10;
    // An empty queue waits on no clock, so that a still board sleeps between the frames that it draws.
    const auto isAwaitingATick = [] { return AppState<Scheduler>().FramesToNextTimedWait(kTick + 1) <= kTick; };
    Step(17);
    EXPECT_FALSE(isAwaitingATick());
    const auto before = shown();
    const int64_t queued = Time::Frame();
    for (const int amount : {2, -1, 3})
        texts.QueueActionText(GameColors::COLOR_AP, amount, WorldActionUI::DefaultFontSize, AssetStatIcon::AP);
    EXPECT_FALSE(texts.IsQueueFree());

    std::vector<int64_t> frames;
    // Steps frame by frame and notes the frame at which the count first exceeds the start plus the
    // texts already noted. The limit of three seconds ends the loop if a text never comes; the
    // size check below then fails before the frames are indexed.
    while (frames.size() < 3 && Time::Frame() < queued + 3 * Time::kFramesPerSecond) {
        Step();
        if (shown() > before + std::ssize(frames))
            frames.push_back(Time::Frame());
    }
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_TRUE(texts.IsQueueFree());
    // A further second lets the last text's time run out, after which the emptied queue must again
    // leave no short wait behind.
    Step(Time::kFramesPerSecond);
    EXPECT_FALSE(isAwaitingATick());
    EXPECT_LE(frames[0] - queued, kTick);
    // At 60 frames a second, a gap must be at least 40 frames and under 46, and every text must
    // fall a multiple of 6 frames after the first. Only 42 fits, so the texts come out at 0, 42
    // and 84 frames from the first.
    for (size_t i = 1; i < frames.size(); ++i) {
        EXPECT_EQ((frames[i] - frames[0]) % kTick, 0) << "text " << i << " is off the ticks";
        EXPECT_GE(frames[i] - frames[i - 1], Time::kFramesPerSecond * 2 / 3);
        EXPECT_LT(frames[i] - frames[i - 1], Time::kFramesPerSecond * 2 / 3 + kTick);
    }
}

TEST_F(FighterHudTest, InAColumnEachPlateOverTheFighterBehindHangsFromATailOverItsOwnHead) {
    Begin();
    const Ref<IEntity> column[] = {&PlaceDummy("2,2"), &PlaceDummy("2,3"), &PlaceDummy("2,4")};
    WaitSeconds(0.5f);

    const auto locate = [](const char* part, const Ref<IEntity>& fighter) {
        return ui::Locate(fmt::format("{}{}", part, fighter->GetId()));
    };
    // The enemy stands apart from the column, so its plate gives the full height to compare with,
    // and it needs no tail.
    const Rect lone = locate("plate", m_Enemy).value();
    EXPECT_FALSE(locate("tail", m_Enemy));
    EXPECT_FALSE(locate("tail", column[2])) << "nobody stands behind the last one";
    for (const Ref<IEntity>& fighter : {column[0], column[1]}) {
        const Rect plate = locate("plate", fighter).value();
        const Rect tail = locate("tail", fighter).value();
        const Vec2 head = Camera::Main().WorldToScreen(fighter->GetHighestPosition());
        const float feet = Camera::Main().WorldToScreen(fighter->Object().Position()).Y;
        EXPECT_LT(plate.Size.Y, lone.Size.Y) << "slimmer over the body behind";
        EXPECT_NEAR(tail.Origin.X + tail.Size.X / 2, head.X, 2);
        EXPECT_GT(tail.Origin.Y + tail.Size.Y, plate.Origin.Y + plate.Size.Y) << "the tail points down from the plate";
        // The tip may reach at most a tenth of the way from head to feet. With the head at 100 and
        // the feet at 200, it must end at 110 or higher up.
        EXPECT_LE(tail.Origin.Y + tail.Size.Y, head.Y + (feet - head.Y) / 10) << "onto its own head";
    }
    for (int front = 0; front < 2; ++front) {
        // Going back through the column, each plate must end where the one in front begins, or
        // above it, with one pixel to spare.
        const Rect near = locate("plate", column[front]).value(), far = locate("plate", column[front + 1]).value();
        EXPECT_LE(far.Origin.Y + far.Size.Y, near.Origin.Y + 1) << "no plate covers another";
    }
}

TEST_F(FighterHudTest, TheDeathCameraHoldsTheTurnAndLeavesEverythingAsItWas) {
    Begin();
    // A copy, not a reference, so it keeps the camera's values while the death effect changes
    // them.
    const Camera before = Camera::Main();
    m_Enemy->GetHitpoints()->IncreaseHP(-100, DamageType::Neutral);

    // Waits until the camera has visibly zoomed in, by more than 5 percent. The match must then
    // hold a DeathEffect action, and time must run slower than normal.
    ASSERT_TRUE(StepUntil([&] { return Camera::Main().Zoom > before.Zoom * 1.05f; }, 2));
    EXPECT_TRUE(Match().HasActions(SyncedAction::DeathEffect));
    EXPECT_LT(Time::Scale(), 1);

    Settle();
    // Compared exactly, without a tolerance: the camera must return to its old values and not
    // merely come close, or small errors could add up over many deaths.
    EXPECT_EQ(Camera::Main().Position, before.Position);
    EXPECT_EQ(Camera::Main().Zoom, before.Zoom);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(FighterHudTest, TheDeathCameraCanBeSwitchedOff) {
    // Set before Begin, so that the preference already holds when the board and its effects are
    // created.
    Prefs::SetInt(GamePreferences::kDisableDeathEffects, 1);
    Begin();
    m_Enemy->GetHitpoints()->IncreaseHP(-100, DamageType::Neutral);
    EXPECT_FALSE(Match().HasActions(SyncedAction::DeathEffect));
}

TEST_F(FighterHudTest, SpeechNeedsASpeakerATextAndRoom) {
    Begin();
    const Ref<MatchEntitySpeech> speech = Find<MatchEntitySpeech>();
    // The same words are accepted over the enemy lower on the board and refused over the one in
    // the top row; an empty text is refused even for a speaker with room.
    EXPECT_TRUE(speech->ShowSpeechItem(*m_Enemy, "Have at you!", 1));
    EXPECT_FALSE(speech->ShowSpeechItem(*m_Enemy, "", 1));
    EXPECT_FALSE(speech->ShowSpeechItem(*m_TopEnemy, "Have at you!", 1));
    EXPECT_FALSE(speech->ShowStorySpeechItem({.Key = "story_nowhere"}));
    WaitSeconds(2);

    EXPECT_EQ(speech->GetStorySpeechTarget({TargetType::Self}), m_Hero);
    // Enemies are numbered from 1, and not in order of placement: m_Enemy was placed first, yet it
    // is number 2. With no ally on the board, the search returns an empty reference.
    EXPECT_EQ(speech->GetStorySpeechTarget({TargetType::Enemy, 1}), m_TopEnemy);
    EXPECT_EQ(speech->GetStorySpeechTarget({TargetType::Enemy, 2}), m_Enemy);
    EXPECT_FALSE(speech->GetStorySpeechTarget({TargetType::Ally}));
}

} // namespace

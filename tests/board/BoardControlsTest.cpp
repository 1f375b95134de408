/*
 * Plays touches, wheel turns and match calls on a drawn board and checks what the controls make of
 * them: walks, casts, long taps, highlights, the camera and the tile guide. The fixtures lay out a
 * small board, place the fighters, start the match and, where needed, let some time pass before
 * the test begins. Input goes in through the driver, either as a script for Drive or as single
 * touches, and the outcome is read from the hero's tile, lost hitpoints, lit tiles, raised events
 * or the camera. Waits between an input and its check let the game run on, so moving or shortening
 * one can change what a check sees. The size table of the camera is tested without a board.
 */
#include "board/BoardControls.h"
#include "board/camera/CameraAdjust.h"
#include "board/camera/CameraGestures.h"
#include "board/guide/HexTypesUI.h"
#include "board/highlights/HexHighlights.h"
#include "board/highlights/MatchFoV.h"
#include "board/highlights/TutorialHexHighlights.h"
#include "board/objects/MapObject.h"
#include "board/state/HexMapState.h"
#include "board/taps/HexTap.h"
#include "board/taps/TargetLongTap.h"
#include "board/taps/TargetTap.h"
#include "board/tiles/HexDataType.h"
#include "board/tiles/HexDataTypes.h"
#include "board/view/HexComponent.h"
#include "board/view/HexMapCreator.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "engine/world/Camera.h"
#include "entities/contracts/IEntityHitpoints.h"
#include "foundation/input/InputState.h"
#include "foundation/settings/GamePreferences.h"
#include "match/objects/MatchObjects.h"
#include "match/referee/SingleplayerMatchState.h"
#include "skills/SkillCatalog.h"
#include "skills/casting/MatchPlayerSkills.h"
#include "skills/effects/SkillCues.h"
#include "support/BoardTest.h"

#include <set>

#include <fmt/format.h>

namespace {

constexpr int kFirebolt = 340;

/// The hero is on turn on a drawn board, with an enemy in sight and one behind a mountain.
class BoardControlsTest : public BoardTest {
protected:
    BoardControlsTest() : BoardTest(true) {
        // The rows are written from the top of the board down, so the last string is row 0. Its #
        // is tile 2,0, which stands between the hero on 0,0 and the hidden dummy on 3,0. The ~ is
        // tile 0,1, which costs more to enter than plain ground.
        LoadBoard({". . . . . .", " ~ . . . . .", ". . # . . ."});
        m_Hero = &PlaceHero("0,0", {kFirebolt});
        m_InSight = &PlaceDummy("2,2");
        m_Hidden = &PlaceDummy("3,0");
        StartMatch();
        WaitSeconds(0.2f);
    }

    // Lists the lit tiles as one string of ids in the order of the map, row by row, or an empty
    // string when none is lit. Each call first lets 0.2 seconds pass so that a change of
    // highlights shows, and so it also moves on anything else that is running.
    std::string Lit() {
        WaitSeconds(0.2f);
        return Ids(Board().GetHexMap().GetHexes(
            [](const Hex& hex) { return Board().GetHexComponent(&hex)->IsHighlighted(); }));
    }

    Ref<IEntity> m_Hero;
    Ref<IEntity> m_InSight;
    Ref<IEntity> m_Hidden;
};

/// The hero aims at fighters beside the one free tile of a strip, where an object stands.
class AimedObjectTest : public BoardTest {
protected:
    AimedObjectTest() : BoardTest(true) {
        LoadBoard({". . ."}, [](SceneBuilder& scene) { scene.Add<MatchObjects>(); });
        PlaceHero("0,0", {kFirebolt});
        PlaceDummy("2,0");
        // Spawned after both fighters are placed: they hold 0,0 and 2,0 of the three tiles, which
        // leaves the object no place but 1,0.
        m_Object = Find<MatchObjects>()->SpawnObjectTile(*MapObjects::All().front());
        StartMatch();
        WaitSeconds(0.2f);
        Find<MatchPlayerSkills>()->ActivateTargetMode(SkillCatalog::Instance().Get(kFirebolt));
        WaitSeconds(0.2f);
    }

    std::string m_Object;
};

} // namespace

TEST_F(AimedObjectTest, UnderARestrictionToItsOwnHexALitObjectIsNoFightersHex) {
    // The rest of the test names 1,0 outright, so it stops here if the object landed elsewhere.
    ASSERT_EQ(m_Object, "1,0");
    ASSERT_TRUE(Board().GetHexComponent(Board().GetHexMap().GetHex("1,0"))->IsHighlighted());
    Tracked listener;
    int casts = 0;
    Find<MatchPlayerSkills>()->OnSkillLaunched.Subscribe(&listener,
                                                         [&](const ScriptableSkill*, SceneObject*) { ++casts; });
    // The restriction names the very tile that is tapped next. The tap is refused all the same,
    // because what it has to match is the hex of a fighter, and an object stands there.
    Find<TargetTap>()->RestrictInput("1,0");
    // Made just before the tap, so that the expected line can only come from it and not from the
    // setup.
    const Log::Recorder log;
    Drive("tap hex 1,0\nwait 1");
    EXPECT_EQ(casts, 0);
    EXPECT_THAT(log.Lines(), testing::Contains(testing::HasSubstr("[TargetTap] Tap was restricted!")));
}

TEST_F(BoardControlsTest, ATapOnALitTileWalksThereAndTheLightFollowsThePointsLeft) {
    // The first step to 1,0 leaves 1,1 within reach, so 1,1 takes two plain steps. The ~ tile 0,1
    // is lit as well, but nothing beyond it, since entering it uses up what the hero has.
    EXPECT_EQ(Lit(), "1,0 0,1 1,1");
    Drive("tap hex 1,0\nwait 1.5");
    EXPECT_EQ(m_Hero->GetHexId(), "1,0");
    // One step is spent. The ~ tile 0,1 also borders on 1,0, but the points left no longer pay for
    // it, while the plain tiles 0,0 and 1,1 still cost little enough.
    EXPECT_EQ(Lit(), "0,0 1,1");

    // Turns the mountain into plain ground. The light has to take in 2,0 without the hero moving
    // or the turn changing.
    Tiles().UpdateHex("2,0", 0);
    EXPECT_EQ(Lit(), "0,0 2,0 1,1");
    Match().SetPlayState(MatchPlayState::Spectator);
    EXPECT_EQ(Lit(), "");
    Match().SetPlayState(MatchPlayState::Free);
    // The play state is Free again, so the tiles stay dark here only because the dummy is now on
    // turn.
    Match().SetNextTurn();
    EXPECT_EQ(Lit(), "");
}

TEST_F(BoardControlsTest, WhileAimingOnlyATargetInSightTakesATap) {
    Find<MatchPlayerSkills>()->ActivateTargetMode(SkillCatalog::Instance().Get(kFirebolt));
    // Only what can be cast at is lit; the rest of the range stands out by not being shaded.
    EXPECT_EQ(Lit(), "2,2");

    // Two taps that must do nothing: 1,0 could be walked to if the hero were not aiming, and 3,0
    // holds an enemy that is out of sight.
    Drive("tap hex 1,0\ntap hex 3,0\nwait 1");
    EXPECT_EQ(m_Hero->GetHexId(), "0,0");
    EXPECT_EQ(m_Hidden->GetHitpoints()->GetLost(), 0);

    // A point 0.2 world units below the top of the fighter's picture, which lies on its head and
    // not on the middle of its tile. The tap has to find the fighter by its picture.
    GetDriver().Tap(Camera::Main().WorldToScreen(m_InSight->GetHighestPosition() - Vec2{0, 0.2f}));
    WaitSeconds(2);
    EXPECT_GT(m_InSight->GetHitpoints()->GetLost(), 0);
    // After the cast the board returns to move highlights by itself. They are the same three tiles
    // as at the start, so the cast has cost no movement points.
    EXPECT_EQ(Lit(), "1,0 0,1 1,1");
}

TEST_F(BoardControlsTest, ASkillCastAtTilesAndFightersTakesAFightersTileThoughItIsNotLit) {
    const SkillCatalog catalog({ContentNode::Parse(R"({"Owner": "Enemy", "Skills": [{"ID": 1, "Name": "Flood",
        "Sprite": "glyph/fireball", "Class": "HexSkill", "HexDataID": 2, "Range": 1,
        "CastableTargets": ["Tile", "Enemy"]}]})",
                                                   "the test's skill")});
    Tracked listener;
    std::vector<std::string> tapped;
    Find<TargetTap>()->OnTargetTapped.Subscribe(&listener,
                                                [&](SceneObject& target) { tapped.push_back(target.Name()); });
    // This skill can be cast at both tiles and enemies, unlike a skill for fighters alone, and so
    // the tap below has two possible answers: the dummy or the tile under it.
    Find<MatchPlayerSkills>()->ActivateTargetMode(catalog.Get(1));
    EXPECT_THAT(Lit(), testing::Not(testing::HasSubstr("2,2")));

    GetDriver().Tap(Camera::Main().WorldToScreen(m_InSight->GetHighestPosition() - Vec2{0, 0.2f}));
    WaitSeconds(0.5f);
    // The tap hits the dummy's head, yet the tile it stands on is reported, exactly once, although
    // that tile was not lit.
    EXPECT_THAT(tapped, testing::ElementsAre("Hex (2,2)"));
}

TEST_F(BoardControlsTest, ADragOrAHoldOrARefusedTapIsNoWalk) {
    Tracked listener;
    std::vector<std::string> events;
    Find<TargetLongTap>()->OnTargetLongTapped.Subscribe(&listener,
                                                        [&](SceneObject& held) { events.push_back(held.Name()); });
    Find<TargetLongTap>()->OnUp.Subscribe(&listener, [&] { events.emplace_back("up"); });

    // Each hold gives two events, the thing held and then the release: the tile for 1,0 and the
    // dummy, not its tile, for 2,2. The drag from 1,1 to 1,0 adds neither, and ends over a
    // walkable tile without a walk.
    Drive("hold hex 1,0\nhold hex 2,2\ndrag hex 1,1 hex 1,0");
    // With input restricted to 1,1, the tap on 1,0 is refused, although the hero could walk there.
    Find<HexTap>()->RestrictInput("1,1");
    Drive("tap hex 1,0\nwait 1");
    EXPECT_THAT(events, testing::ElementsAre("Hex (1,0)", "up", "test-dummy", "up"));
    EXPECT_EQ(m_Hero->GetHexId(), "0,0");

    Drive("tap hex 1,1\nwait 2");
    EXPECT_EQ(m_Hero->GetHexId(), "1,1");

    // The walk to 1,1 has used up the points, so the step back to 1,0 needs one more. The
    // restriction must go as well, since it would still refuse 1,0.
    m_Hero->IncreaseMP(1);
    Find<HexTap>()->FreeInputRestrictions();
    Drive("tap hex 1,0\nwait 2");
    EXPECT_EQ(m_Hero->GetHexId(), "1,0");
}

TEST_F(BoardControlsTest, ATouchThatMovesIsATapWhereItEnds) {
    // Past the camera's dead zone: the board follows the finger, which ends over the tile it began on.
    const Vec2 from = GetDriver().Await("hex 1,0") + Vec2{-15, 0};
    // The finger starts 15 pixels left of the tile's middle and ends 15 pixels right of it. The
    // waits between the touches are short, so the whole touch lasts no longer than a tap may.
    const Vec2 to = from + Vec2{30, 0};
    GetDriver().Touch(0, TouchPhase::Began, from);
    WaitSeconds(0.05f);
    GetDriver().Touch(0, TouchPhase::Moved, to);
    WaitSeconds(0.05f);
    GetDriver().Touch(0, TouchPhase::Ended, to);
    WaitSeconds(1.5f);
    EXPECT_EQ(m_Hero->GetHexId(), "1,0");
}

TEST_F(BoardControlsTest, ATouchSoonAfterATapIsTheNextOfItsRunWhereverItLandsAndNeitherTapsNorHolds) {
    Tracked listener;
    int held = 0;
    Find<TargetLongTap>()->OnTargetLongTapped.Subscribe(&listener, [&](SceneObject&) { ++held; });
    // The first tap is refused, so that only the count can stop the second.
    Find<HexTap>()->RestrictInput("1,1");
    // Three touches in quick succession. The first is refused by the restriction; the second lands
    // on the one tile allowed and still does not walk, as it counts as the second of a run; the
    // third is the long hold below.
    GetDriver().Tap(GetDriver().Await("hex 1,0"));
    GetDriver().Tap(GetDriver().Await("hex 1,1"));
    // Held a tenth of a second longer than a long tap needs, so that its length cannot be the
    // reason why no hold is reported.
    GetDriver().Hold(GetDriver().Await("hex 2,2"), BoardControls::Get().LongTapTime + 0.1f, [] {});
    WaitSeconds(1.5f);
    EXPECT_EQ(m_Hero->GetHexId(), "0,0");
    EXPECT_EQ(held, 0);

    // The wait before this has ended the run, so the same tap on 1,1 counts as a first one again
    // and walks.
    GetDriver().Tap(GetDriver().Await("hex 1,1"));
    WaitSeconds(1.5f);
    EXPECT_EQ(m_Hero->GetHexId(), "1,1");
}

TEST_F(BoardControlsTest, ATouchOfExactlyTheLongestTapIsATargetTapButNoTileTap) {
    // The two kinds of tap treat the limit itself differently: a tile tap has to be shorter than
    // it, while a target tap may last exactly as long. The same length is used for both, so a
    // change from < to <= in either one shows here.
    const float limit = BoardControls::Get().MaxTapTime;
    GetDriver().Hold(GetDriver().Await("hex 1,0"), limit, [] {});
    WaitSeconds(1);
    EXPECT_EQ(m_Hero->GetHexId(), "0,0");

    Find<MatchPlayerSkills>()->ActivateTargetMode(SkillCatalog::Instance().Get(kFirebolt));
    WaitSeconds(0.2f);
    GetDriver().Hold(Camera::Main().WorldToScreen(m_InSight->GetHighestPosition() - Vec2{0, 0.2f}), limit, [] {});
    WaitSeconds(2);
    EXPECT_GT(m_InSight->GetHitpoints()->GetLost(), 0);
}

TEST_F(BoardControlsTest, AFingerThatKeepsMovingIsNoLongTapUntilItRests) {
    Tracked listener;
    std::vector<std::string> held;
    Find<TargetLongTap>()->OnTargetLongTapped.Subscribe(&listener,
                                                        [&](SceneObject& object) { held.push_back(object.Name()); });
    const Vec2 from = GetDriver().Await("hex 1,0");
    GetDriver().Touch(0, TouchPhase::Began, from);
    // A finger that keeps moving is never held still.
    for (int frame = 1; frame <= 40; ++frame)
        GetDriver().Touch(0, TouchPhase::Moved, from + Vec2{frame % 2 ? 3.0f : -3.0f, 0});
    EXPECT_THAT(held, testing::IsEmpty());
    // The finger is still down and now rests. After so long a press this tenth of a second is
    // enough for the hold to be reported, and it is reported only once.
    WaitSeconds(0.1f);
    GetDriver().Touch(0, TouchPhase::Ended, from);
    WaitSeconds(0.1f);
    EXPECT_THAT(held, testing::ElementsAre("Hex (1,0)"));
}

// A tall fighter's head reaches over the tiles behind it, and wider than a small one's.
TEST_F(BoardControlsTest, AHoldAnywhereOnATallFightersHeadReadsTheFighter) {
    const IEntity& king = Place("vault-goblin-king", "4,0", 1);
    Tracked listener;
    std::vector<std::string> held;
    Find<TargetLongTap>()->OnTargetLongTapped.Subscribe(&listener,
                                                        [&](SceneObject& object) { held.push_back(object.Name()); });
    // Gives the king, who was placed after the match began, time to be drawn, since the holds
    // below are matched against its picture.
    WaitSeconds(0.2f);
    // In world units from its feet: the middle of its face, its cheeks and the top of its crown, all drawn.
    for (const Vec2 onHead : {Vec2{0, 3.2f}, Vec2{-1.2f, 3.2f}, Vec2{1.25f, 2.6f}, Vec2{0.3f, 4.4f}})
        GetDriver().Hold(Camera::Main().WorldToScreen(king.Object().Position() + onHead), 1, [] {});
    // Beside its head there is no picture: the tile behind it answers.
    GetDriver().Hold(Camera::Main().WorldToScreen(king.Object().Position() + Vec2{2.4f, 4.0f}), 1, [] {});
    // In the order of the holds: four points on the head give the king, and the last one, 2.4
    // units to the side and 4 up, gives a tile. Which tile it is does not matter here.
    EXPECT_THAT(held, testing::ElementsAre(king.Object().Name(), king.Object().Name(), king.Object().Name(),
                                           king.Object().Name(), testing::StartsWith("Hex")));
}

TEST_F(BoardControlsTest, AStretchOfSpectatingOnlyHidesTheMovesWhileTheNextTurnClearsThem) {
    const Ref<HexHighlights> highlights = Find<HexHighlights>();
    Match().SetPlayState(MatchPlayState::Cinematic);
    EXPECT_EQ(Lit(), "");
    // Nothing is lit, but the mode is still Move. That is what lets the same tiles come back as
    // soon as the state is Free, without anyone asking for them again.
    EXPECT_EQ(highlights->Mode(), HighlightMode::Move);
    Match().SetPlayState(MatchPlayState::Free);
    EXPECT_EQ(Lit(), "1,0 0,1 1,1");

    {
        // A turn ended by other means than the button stays lit while the next one waits.
        const ActionHold hold(Match(), SyncedAction::EntityHPUpdate);
        // The held action keeps the next turn from starting, so the old highlights must stay. The
        // end of this block releases the hold and lets the turn change.
        Match().SetNextTurn();
        EXPECT_EQ(Lit(), "1,0 0,1 1,1");
    }
    // Unlike the cinematic above, a real change of turn resets the mode to None, so these
    // highlights do not return by themselves.
    EXPECT_EQ(Lit(), "");
    EXPECT_EQ(highlights->Mode(), HighlightMode::None);
}

// A touch device's sensitivity: a notch of the wheel, 120 eighths of a degree, moves the list by a tenth of that.
TEST_F(BoardControlsTest, ANotchOfTheWheelScrollsTheGuideByItsTouchSensitivity) {
    // Every kind on the board, so that the guide is longer than its window.
    for (int kind = 4; kind <= 16; ++kind)
        Tiles().UpdateHex(fmt::format("{},{}", (kind - 4) % 6, (kind - 4) / 6), kind);
    Find<HexTypesUI>()->OpenClick(true);
    // The extra second lets the guide finish opening. Heights measured while it is still growing
    // would mix its animation with the scrolling.
    Drive("until tileKind2\nwait 1");
    const auto heightOf = [this] { return GetDriver().Find("tileKind2").value().Y; };
    const float before = heightOf();
    Drive("wheel kinds -1");
    // 12 of the list's pixels, drawn at the canvas's scale, and short of its end, 15 canvas pixels down.
    const float step = before - heightOf();
    // Y grows down the screen, so a positive step means that the list has moved up. The bounds
    // leave room for the scale of the canvas: 12 at full scale, and more than half of that at the
    // scale drawn here.
    EXPECT_GT(step, 6);
    EXPECT_LE(step, 12);
    // Five notches back after one forward is more than the list has moved, so it must stop at its
    // top and not run past it.
    Drive("wheel kinds 5");
    EXPECT_NEAR(heightOf(), before, 0.5f) << "stops at the top";
}

namespace {

/// The introduction's switch on a plain board: a hero and a dummy that passes.
class TutorialHighlightsTest : public BoardTest {
protected:
    TutorialHighlightsTest() : BoardTest(true) {
        LoadBoard({". . . .", " . . . ."}, [](SceneBuilder& scene) { scene.Add<TutorialHexHighlights>(); });
        m_Hero = &PlaceHero("0,0");
        m_Dummy = &PlaceDummy("3,1");
        m_Switch = Find<TutorialHexHighlights>();
        // Deliberately handed the dummy: the first check of the test relies on the switch taking
        // the local hero all the same.
        m_Switch->TrackPlayer(*m_Dummy);
        StartMatch();
    }

    int LitCount() {
        WaitSeconds(0.2f);
        return std::ssize(Board().GetHexMap().GetHexes(
            [](const Hex& hex) { return Board().GetHexComponent(&hex)->IsHighlighted(); }));
    }

    Ref<TutorialHexHighlights> m_Switch;
    Ref<IEntity> m_Hero;
    Ref<IEntity> m_Dummy;
};

} // namespace

TEST_F(TutorialHighlightsTest, TheHeroStaysTrackedAcrossTurnsUntilItDiesAndANewHeroIsTakenAfresh) {
    // The entity passed in is not the one taken: it is always the local hero.
    EXPECT_EQ(m_Switch->LocalEntity(), m_Hero);
    EXPECT_GT(LitCount(), 0);
    // Raised by hand without a skill or a target, so the switch has to turn the light off on the
    // event alone and must not look at its arguments.
    Find<MatchPlayerSkills>()->OnSkillLaunched.Raise(nullptr, nullptr);
    EXPECT_EQ(LitCount(), 0);

    Match().SetNextTurn();
    EXPECT_EQ(m_Switch->LocalEntity(), m_Hero);
    // It is the dummy's turn: the hero is still tracked, but the light waits until the hero is on
    // turn again.
    EXPECT_EQ(LitCount(), 0);
    PassUntilTurnOf(*m_Hero);
    EXPECT_EQ(m_Switch->LocalEntity(), m_Hero);
    EXPECT_GT(LitCount(), 0);

    // Once the hero is dead the switch lets go of it. A hero placed later is not picked up until
    // TrackPlayer is called again.
    m_Hero->GetHitpoints()->RemoveFromMatch(true, true);
    Settle();
    EXPECT_EQ(m_Switch->LocalEntity(), nullptr);
    EXPECT_EQ(LitCount(), 0);
    IEntity& next = PlaceHero("1,0");
    m_Switch->TrackPlayer(next);
    EXPECT_EQ(m_Switch->LocalEntity(), &next);
}

TEST(CameraAdjustTest, TheSizeFollowsTheAspectRatioOfTheScreen) {
    const CameraAdjust::Sizes sizes;
    // The sizes do not rise steadily with the ratio. 2.005 still takes the 6.8 of 2, but 2.03 is
    // too far from it and falls back to the 6.6 of the narrow screens, and 2.05 jumps to 7.1.
    const std::pair<float, float> cases[] = {{2, 6.8f},  {2.005f, 6.8f}, {2.03f, 6.6f}, {2.05f, 7.1f}, {2.15f, 7.5f},
                                             {2.34f, 8}, {1.78f, 6.6f},  {1.4f, 6.6f},  {1.33f, 6.6f}};
    for (const auto& [aspect, size] : cases)
        EXPECT_FLOAT_EQ(CameraAdjust::ChooseSize(sizes, aspect), size) << "aspect " << aspect;
    // Only Low is replaced and the other sizes keep their defaults, which shows that 1.33 reads
    // Low.
    EXPECT_FLOAT_EQ(CameraAdjust::ChooseSize({.Low = 5}, 1.33f), 5);
}

TEST_F(BoardControlsTest, TheCameraKeepsTheTablesWidthAndFollowsADragPastItsDeadZone) {
    const Ref<CameraAdjust> fit = Find<CameraAdjust>();
    const float aspect = Camera::Aspect();
    // The aspect divides the size, so size times aspect comes to 2 * ChooseSize * BigMapFactor.
    // The width shown therefore depends on the screen only through the size chosen for it.
    const float expected =
        2 * CameraAdjust::ChooseSize(BoardControls::Get().CameraSizes, aspect) * CameraAdjust::BigMapFactor / aspect;
    EXPECT_FLOAT_EQ(fit->InitializedOrtoSize(), expected);
    EXPECT_NEAR(Camera::Main().GetOrthographicSize(), expected, 1e-4f);

    // MinSwipeDist is in world units; the two factors turn it into screen pixels, in which the
    // driver drags.
    const float deadZone = CameraDrag::MinSwipeDist * Camera::kPixelsPerUnit * Camera::Main().Zoom;
    const Vec2 before = GetDriver().Await("hex 2,1");
    // 0.8 of the dead zone on each axis is about 1.13 of it along the diagonal. The board still
    // may not move, so the zone has to be measured for each axis by itself.
    GetDriver().Drag(before, before + Vec2{deadZone * 0.8f, -deadZone * 0.8f});
    EXPECT_EQ(GetDriver().Await("hex 2,1"), before) << "moved within the dead zone";
    GetDriver().Drag(before, before + Vec2{100, 40});
    // The board lags behind the finger by the dead zone. If both axes lose one whole zone, the gap
    // is about 1.41 of them, which the factor 1.5 allows.
    EXPECT_LT((GetDriver().Await("hex 2,1") - before - Vec2{100, 40}).Length(), deadZone * 1.5f);
}

TEST_F(BoardControlsTest, AShakeUndoesADragAndACinematicReturnsToTheFittedSizeNotThePinch) {
    const float fitted = Find<CameraAdjust>()->InitializedOrtoSize();
    // Read before the shake starts. The later checks want exactly this position back, so neither
    // the shake nor the drag made during it may leave a trace.
    const Vec2 position = Camera::Main().Position;
    SkillCues::Current().OnShake.Raise(0.08f, 0.5f);
    const Vec2 hex = GetDriver().Await("hex 2,1");
    GetDriver().Drag(hex, hex + Vec2{60, 0});
    WaitSeconds(0.5f);
    EXPECT_EQ(Camera::Main().Position, position);

    // Far more notches than needed, to run into the lower limit of the size. The camera must end
    // clearly closer than fitted but not below MinCameraSize.
    Drive("wheel hex 2,1 40\nwait 0.2");
    EXPECT_LT(Camera::Main().GetOrthographicSize(), fitted * 0.8f);
    EXPECT_GE(Camera::Main().GetOrthographicSize(), BoardControls::Get().MinCameraSize);

    Match().SetPlayState(MatchPlayState::Cinematic);
    WaitSeconds(2);
    // From the fitted size in to nine tenths of it, where the camera stands.
    EXPECT_FLOAT_EQ(Camera::Main().GetOrthographicSize(), fitted * 0.9f);
    EXPECT_EQ(Camera::Main().Position, position);
    Match().SetPlayState(MatchPlayState::Free);
    WaitSeconds(2);
    // The zoom by the wheel is gone for good: after the cinematic the camera goes back to the
    // fitted size, not to the one it had just before.
    EXPECT_FLOAT_EQ(Camera::Main().GetOrthographicSize(), fitted);
    EXPECT_EQ(Camera::Main().Position, position);
}

TEST_F(BoardControlsTest, TheGuideStartsAtTheHerosTileAndCoversTheBoardOnlyWhileOpen) {
    const auto placeOf = [this](int kind) { return GetDriver().Find(fmt::format("tileKind{}", kind)).value(); };
    Tiles().UpdateHex("0,0", 16);
    Find<HexTypesUI>()->OpenClick(true);
    EXPECT_TRUE(InputState::IsLocked());
    Drive("until tileKind16");
    EXPECT_FALSE(Sees("hex 1,0"));

    Drive("tap close");
    // The lock goes as soon as close is tapped, while the guide is still on screen and shrinking.
    EXPECT_FALSE(InputState::IsLocked());
    EXPECT_TRUE(Find<HexTypesUI>()->IsShown()) << "gone before it shrank";
    Drive("wait 0.05");
    Tiles().UpdateHex("0,0", 0);
    // Opened only 0.05 seconds into the closing. The second's wait that follows gives a closing
    // still under way time to hide the guide after all, which must not happen.
    Find<HexTypesUI>()->OpenClick(true);
    Drive("wait 1");
    EXPECT_FALSE(Sees("hex 1,0")) << "opened again while it was closing";
    // The hero's kind first, and the one that was first before it next to it.
    const Vec2 plain = placeOf(m_Hero->GetHex()->Data().Id);
    // The same height and further right: both kinds are in one row, with the hero's present kind
    // before 16.
    EXPECT_EQ(placeOf(16).Y, plain.Y);
    EXPECT_GT(placeOf(16).X, plain.X);

    // The guide needs its second to vanish before the tap on 1,0. The walk then proves that
    // neither the lock nor a leftover of the guide keeps touches from the board.
    Drive("tap close\nwait 1\ntap hex 1,0\nwait 1");
    EXPECT_FALSE(InputState::IsLocked());
    EXPECT_FALSE(Find<HexTypesUI>()->IsShown());
    EXPECT_EQ(m_Hero->GetHexId(), "1,0");
}

TEST_F(BoardControlsTest, TheGuideButtonDrawsTheHerosTileAfreshAtEachStepAndChangeOfItButNotOfOthers) {
    const Ref<HexTypesUI> guide = Find<HexTypesUI>();
    std::set<std::string> pictures;
    // The picture is picked among variations, so a single step could give the same one again.
    // Twelve steps make it very unlikely that a fresh pick goes unnoticed.
    for (int step = 0; step < 12; ++step) {
        m_Hero->SetHex(&At(step % 2 == 0 ? "1,0" : "0,0"));
        pictures.insert(guide->GetButtonSprite());
    }
    EXPECT_GT(pictures.size(), 1u) << "a variation of the ground drawn at every step onto it";

    const std::string standing = guide->GetButtonSprite();
    // Repeated for the same reason: if another tile's change made the button pick again, one of
    // twelve picks would almost surely differ.
    for (int change = 0; change < 12; ++change)
        Tiles().UpdateHex("5,0", HexDataTypes::BaseHexId);
    EXPECT_EQ(guide->GetButtonSprite(), standing) << "another tile's change";
    Tiles().UpdateHex("0,0", 16);
    EXPECT_EQ(guide->GetButtonSprite(), "tiles/embers") << "its own tile's change";
    // The hero leaves 0,0 before that tile changes. The button must show the ground of 1,0, of
    // which only the start of the name is fixed because it has variations.
    m_Hero->SetHex(&At("1,0"));
    Tiles().UpdateHex("0,0", 2);
    EXPECT_THAT(guide->GetButtonSprite(), testing::StartsWith("tiles/rocky")) << "the tile it left is no longer its";
}

TEST_F(BoardControlsTest, AnInspectedSkillLightsNothingAndCastsNothing) {
    MatchPlayerSkills& casting = *Find<MatchPlayerSkills>();
    const ScriptableSkill& firebolt = SkillCatalog::Instance().Get(kFirebolt);
    casting.ActivateTargetMode(firebolt);
    // Makes sure that aiming does light something, or the empty result after inspecting would
    // prove nothing.
    EXPECT_NE(Lit(), "");

    casting.ActivateInspectMode(firebolt);
    EXPECT_EQ(Lit(), "");
    // The same tap that casts the skill while aiming, so only the inspect mode can be what stops
    // it here.
    GetDriver().Tap(Camera::Main().WorldToScreen(m_InSight->GetHighestPosition() - Vec2{0, 0.2f}));
    WaitSeconds(2);
    EXPECT_EQ(m_InSight->GetHitpoints()->GetLost(), 0);

    casting.ActivateMoveMode(false);
    EXPECT_EQ(Lit(), "1,0 0,1 1,1");
}

TEST_F(BoardControlsTest, ADragGoesOnFromTheFingerThatStaysWhenOneOfAPinchLifts) {
    const float fitted = Camera::Main().GetOrthographicSize();
    const float deadZone = CameraDrag::MinSwipeDist * Camera::kPixelsPerUnit * Camera::Main().Zoom;
    Driver& fingers = GetDriver();
    const Vec2 first = fingers.Await("hex 1,1");
    // The second finger goes from 200 to 300 pixels away from the first, which spreads the pinch
    // by half.
    const Vec2 second = first + Vec2{300, 0};
    fingers.Touch(0, TouchPhase::Began, first);
    fingers.Touch(1, TouchPhase::Began, first + Vec2{200, 0});
    fingers.Touch(1, TouchPhase::Moved, second);
    const float pinched = Camera::Main().GetOrthographicSize();
    EXPECT_LT(pinched, fitted) << "fingers spread apart come closer";

    const Vec2 before = fingers.Await("hex 2,1");
    // The finger that began the pinch lifts first. The other one must carry on as a drag from
    // where it is, without a jump of the board and without changing the size.
    fingers.Touch(0, TouchPhase::Ended, first);
    fingers.Touch(1, TouchPhase::Moved, second + Vec2{-60, 30});
    fingers.Touch(1, TouchPhase::Ended, second + Vec2{-60, 30});
    // The board follows the 60 by 30 pixels of the remaining finger, less what the dead zone
    // takes.
    EXPECT_LT((fingers.Await("hex 2,1") - before - Vec2{-60, 30}).Length(), 2 * deadZone);
    EXPECT_FLOAT_EQ(Camera::Main().GetOrthographicSize(), pinched);
    WaitSeconds(1);
    EXPECT_EQ(m_Hero->GetHexId(), "0,0") << "a pinch is no tap";
}

TEST_F(BoardControlsTest, ASecondFingerDoesNotZoomADragAndTheLockStopsOnlyTheDrag) {
    const float fitted = Camera::Main().GetOrthographicSize();
    const Vec2 first = GetDriver().Await("hex 1,1");
    // The first finger has moved 60 pixels before the second comes down, so the touch is already a
    // drag. The gap between the fingers then grows from 140 to 240 pixels, which would zoom if it
    // counted as a pinch.
    Drive(fmt::format("touch 0 down {0},{1}\n touch 0 move {2},{1}\n touch 1 down {3},{1}\n touch 1 move {4},{1}\n"
                      "touch 0 up {2},{1}\n touch 1 up {4},{1}",
                      first.X, first.Y, first.X + 60, first.X + 200, first.X + 300));
    EXPECT_FLOAT_EQ(Camera::Main().GetOrthographicSize(), fitted);

    const Tracked holder;
    // Under the lock a pinch still zooms, but the finger left over from it may not drag: it moves
    // 100 pixels left and 80 along the other axis, and the board stays exactly where it was.
    InputState::LockInput(&holder, true);
    Driver& fingers = GetDriver();
    fingers.Touch(0, TouchPhase::Began, first);
    fingers.Touch(1, TouchPhase::Began, first + Vec2{200, 0});
    fingers.Touch(1, TouchPhase::Moved, first + Vec2{300, 0});
    EXPECT_LT(Camera::Main().GetOrthographicSize(), fitted);
    const Vec2 before = fingers.Await("hex 2,1");
    fingers.Touch(0, TouchPhase::Ended, first);
    fingers.Touch(1, TouchPhase::Moved, first + Vec2{200, 80});
    fingers.Touch(1, TouchPhase::Ended, first + Vec2{200, 80});
    EXPECT_EQ(fingers.Await("hex 2,1"), before);
}

TEST_F(BoardControlsTest, TheShadeComesWithAimingAndFadesOutWhenItEnds) {
    MatchPlayerSkills& casting = *Find<MatchPlayerSkills>();
    const Ref<MatchFoV> shade = Find<MatchFoV>();
    const ScriptableSkill& firebolt = SkillCatalog::Instance().Get(kFirebolt);
    casting.ActivateTargetMode(firebolt);
    EXPECT_TRUE(shade->IsShadeActive());

    casting.ActivateMoveMode(false);
    // Together with the wait of 0.35 seconds further down this brackets the fade: still running
    // after 0.2 seconds, over by 0.35.
    WaitSeconds(0.2f);
    EXPECT_TRUE(shade->IsShadeActive()) << "still fading";
    casting.ActivateTargetMode(firebolt);
    // Long enough for the interrupted fade to have ended. If aiming again did not cancel it, it
    // would switch the shade off here.
    WaitSeconds(0.5f);
    EXPECT_TRUE(shade->IsShadeActive()) << "aiming again keeps it";

    Match().SetNextTurn();
    WaitSeconds(0.35f);
    EXPECT_FALSE(shade->IsShadeActive());

    // Set before aiming begins, so that the shade is refused from the start and does not have to
    // be taken away.
    Prefs::SetInt(GamePreferences::kDisableFoVEffects, 1);
    casting.ActivateTargetMode(firebolt);
    EXPECT_FALSE(shade->IsShadeActive());
}

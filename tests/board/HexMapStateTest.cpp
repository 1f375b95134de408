/*
 * Loads small boards from text layouts and checks how tiles, spawn points, targeting, path finding
 * and the shrinking arena respond to direct calls. A test first calls LoadBoard or LoadScene,
 * since fighters and tile lookups need a board, then places fighters by "column,row" ids and
 * compares the outcome with ids worked out from the layout. Subclassed boards fix the shrink
 * interval, so rounds raised by hand give predictable fills. Tile changes act on shared board
 * state, so the later expectations in a test rest on the edits made before them.
 */
#include "board/BoardSetup.h"
#include "board/grid/HexMetrics.h"
#include "board/layouts/MapData.h"
#include "board/objects/MapObject.h"
#include "board/paths/HexPathFind.h"
#include "board/state/ChallengeHexMapState.h"
#include "board/state/ModeHexMapStates.h"
#include "board/targets/HexMapTargets.h"
#include "board/tiles/HexDataTypes.h"
#include "board/view/HexComponent.h"
#include "board/view/HexMapCreator.h"
#include "contract/rooms/RealtimeEvents.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/world/WorldView.h"
#include "entities/contracts/IEntityHitpoints.h"
#include "entities/contracts/IEntityStats.h"
#include "match/referee/SingleplayerMatchState.h"
#include "modes/raids/Raids.h"
#include "multiplayer/match/DuelRoom.h"
#include "multiplayer/match/N_HexMapState.h"
#include "multiplayer/match/NetworkView.h"
#include "skills/SkillCatalog.h"
#include "support/BoardTest.h"

using testing::ElementsAre;

namespace {

// The number is also written out in the "8,8" layout of the second test, so the two must change
// together.
constexpr int kRune = 8;
// The objects parsed from JSON in these tests repeat this number as their TileId.
constexpr int kBarrel = 201;

/// Shrinks every `interval` rounds, whatever the server says.
class ShrinkingBoard : public ChallengeHexMapState {
public:
    // The flag decides which event triggers a fill: the tests see voids after OnRoundChanged when
    // it is false, and only after OnBeforeRoundChanged when it is true.
    explicit ShrinkingBoard(int interval, bool isFilledBeforeTheRound = false)
        : ChallengeHexMapState(EnvironmentType::Sewer, isFilledBeforeTheRound), m_Interval(interval) {}

private:
    int GetTurnsToVoidHexes() const override { return m_Interval; }

    int m_Interval;
};

// Splices the given members into a one-skill JSON catalog, so callers pass bare "key": value pairs
// joined by commas, without outer braces. The text before them ends in a comma, so at least one
// member is needed for valid JSON. The skill has ID 1, which is why callers fetch it with Get(1).
SkillCatalog OneSkill(const std::string& fields) {
    return SkillCatalog({ContentNode::Parse(
        R"({"Owner": "Enemy", "Skills": [{"ID": 1, "Name": "Test", "Sprite": "glyph/fireball", )" + fields + "}]}",
        "the test's skill")});
}

/// An online board that shrinks every round, whatever the server says.
class ShrinkingOnlineBoard : public N_HexMapState {
private:
    // An interval of 1 makes every round a fill round, so the next fill is due for marking
    // straight away.
    int GetTurnsToVoidHexes() const override { return 1; }
};

using HexMapStateTest = BoardTest;

/// With a display, which the effects need.
class DrawnBoardTest : public BoardTest {
protected:
    DrawnBoardTest() : BoardTest(true) {}
};

} // namespace

TEST_F(HexMapStateTest, AChangedTileSwapsTheStatsOfWhoeverStandsOnIt) {
    LoadBoard();
    IEntity& hero = PlaceHero("1,1");
    Tracked listener;
    int changes = 0;
    Tiles().OnHexDataChanged.Subscribe(&listener, [&] { ++changes; });

    // Only the first of these three calls may raise the event: the second sets the type the tile
    // already has, and the default board of 8 by 6 has no tile 9,9.
    Tiles().SetHexType("1,1", kRune);
    Tiles().SetHexType("1,1", kRune);
    Tiles().UpdateHex("9,9", kRune);
    EXPECT_EQ(changes, 1);
    EXPECT_FLOAT_EQ(hero.GetStats()->GetMagicalDmgPer(), At("1,1").Data().Stats.MagicalDamagePer);

    // An id without tile data falls back to type 0, and the hero must lose the rune's bonus along
    // with it.
    Tiles().UpdateHex("1,1", 777);
    EXPECT_EQ(At("1,1").Data().Id, 0);
    EXPECT_FLOAT_EQ(hero.GetStats()->GetMagicalDmgPer(), 0);
}

TEST_F(HexMapStateTest, ASecondLayoutOnlyRetypesTheBoardEvenWhenItIsSmaller) {
    const Log::Recorder log;
    LoadBoard({" L L L", "L L L"});
    // The address is kept to show later that the second CreateMap reuses the tile objects instead
    // of building new ones.
    const Hex* corner = &At("2,1");
    // Two entries for a board of six tiles: the first two become runes, and the four that the
    // layout does not reach turn to type 0 instead of keeping their old type.
    Board().CreateMap(MapData("small", "8,8"));
    std::vector<std::string> lines = log.Lines();
    // Other parts of the board may log too, so only the creator's own lines are compared.
    std::erase_if(lines, [](const std::string& line) { return !line.starts_with("[HexMapCreator]"); });
    EXPECT_THAT(lines, testing::ElementsAre("[HexMapCreator] Create Map: Test (3,2)",
                                            "[HexMapCreator] HexMap already visible, modifying data"));

    EXPECT_EQ(Ids(Tiles().GetHexesOfType(kRune)), "0,0 1,0");
    EXPECT_EQ(Ids(Tiles().GetHexesOfType(0)), "2,0 0,1 1,1 2,1");
    EXPECT_EQ(Board().GetSpawnHex(1, false), corner);
    EXPECT_EQ(Board().GetSpawnHex(1, true), Board().GetSpawnHex(5, false));
}

TEST_F(HexMapStateTest, ATiltedBoardIsSeenShorterAndStillKnowsWhereEachTileIs) {
    LoadScene([](SceneBuilder& scene) {
        scene.Add<SingleplayerMatchState>();
        scene.Add<HexMapState>();
        AddBoardRules(scene);
    });
    // The cosine of 60 degrees is one half, so heights on screen are halved while X stays as it
    // was.
    Board().SetRotationX(60);
    Board().CreateMap(MapData("Test"));
    const Vec2 origin = Board().Object().Position();
    for (const Hex* hex : Board().GetHexMap().GetHexes()) {
        const Vec2 flat = HexMetrics::GetPosition(hex->Coordinates);
        // Positions include the board object's own place in the scene, which has to come off
        // before they can be compared with the flat grid.
        const Vec2 seen = Board().GetPosition(*hex) - origin;
        EXPECT_FLOAT_EQ(seen.X, flat.X);
        EXPECT_NEAR(seen.Y, flat.Y / 2, 1e-4f) << hex->GetID();
        EXPECT_EQ(Board().GetHexAt(Board().GetPosition(*hex)), hex);
        EXPECT_EQ(Board().GetHexComponent(hex)->Object().Position(), Board().GetPosition(*hex));
    }
    // Half of what a flat board of six rows takes.
    EXPECT_NEAR(Board().GetBounds().Size.Y, (5 * HexMetrics::kRowDistance + HexMetrics::kHeight) / 2, 1e-3f);
    EXPECT_NEAR(Board().GetCenterPosition(At("0,0")).Y - Board().GetPosition(At("0,0")).Y,
                HexMetrics::kStandingOffset.Y / 2, 1e-4f);
}

TEST_F(HexMapStateTest, ScatteringWallsNobodyInAndObjectsNeedFreeGroundOrMountain) {
    LoadBoard({". L # ~"});
    PlaceHero("0,0");
    // 0,0 drops out because the hero stands on it and 2,0 because it is a mountain. The other two
    // keep the order they were passed in, not board order.
    EXPECT_EQ(Ids(HexPathFind::GetPassableHexes({&At("3,0"), &At("0,0"), &At("2,0"), &At("1,0")})), "3,0 1,0");
    // The mountain is the one tile left that qualifies: 0,0 is manned, and 1,0 and 3,0 are neither
    // plain ground nor mountain. Once the barrel is there nothing qualifies, and the second call
    // returns an empty id.
    EXPECT_EQ(Tiles().CreateObjectTile(kBarrel), "2,0");
    EXPECT_EQ(Tiles().CreateObjectTile(kBarrel), "");

    // The tile types are drawn at random, so the rule is tried 300 times; a single draw could pass
    // by luck.
    for (int roll = 0; roll < 300; ++roll) {
        Tiles().RandomizeNonMannedHexes(0);
        ASSERT_FALSE(At("0,0").IsImpassable());
        Tiles().SetHexType("1,0", HexDataTypes::kRandomPassableId);
        ASSERT_FALSE(At("1,0").IsImpassable());
    }
}

TEST_F(HexMapStateTest, ARingsSidesComeInTurnAlongItAndAMiddleTileIsListedTwiceButFilledOnce) {
    LoadBoard();
    // Each case is a ring, a direction and the expected ids on the 8 by 6 board. A vertical fill
    // pairs columns n and 7-n over rows n to 5-n; a horizontal one pairs rows n and 5-n over
    // columns n to 7-n. For ring 3 the rows would run from 3 to 2, so the vertical list is empty,
    // while columns 3 to 4 still give four tiles.
    const std::tuple<int, bool, const char*> cases[] = {
        {0, false, "0,0 7,0 0,1 7,1 0,2 7,2 0,3 7,3 0,4 7,4 0,5 7,5"},
        {0, true, "0,0 0,5 1,0 1,5 2,0 2,5 3,0 3,5 4,0 4,5 5,0 5,5 6,0 6,5 7,0 7,5"},
        {3, false, ""},
        {3, true, "3,3 3,2 4,3 4,2"},
    };
    for (const auto& [layer, isHorizontal, expected] : cases)
        EXPECT_EQ(Ids(Tiles().GetHexesToFill(layer, isHorizontal)), expected) << layer << isHorizontal;

    LoadBoard({". . . . . . .", " . . . . . . .", ". . . . . . ."});
    // With three rows, ring 1 pairs row 1 with row 3-1-1 = 1, so both sides are the same row and
    // its tiles appear twice.
    EXPECT_EQ(Ids(Tiles().GetHexesToFill(1, true)), "1,1 1,1 2,1 2,1 3,1 3,1 4,1 4,1 5,1 5,1");
    Tracked listener;
    int changes = 0;
    Tiles().OnHexDataChanged.Subscribe(&listener, [&] { ++changes; });
    // Ten entries but five events: a tile's second turn finds it already void and changes nothing.
    Tiles().FillHexes(1, true);
    EXPECT_EQ(changes, 5);
}

TEST_F(HexMapStateTest, AnOnlineArenaShrinksBeforeTheRoundChanges) {
    LoadBoard({}, [](SceneBuilder& scene) { scene.Add<ShrinkingBoard>(1, true); });
    // With the flag set, the round change itself must leave the board alone; the event raised
    // before it does the filling.
    Match().OnRoundChanged.Raise(1);
    EXPECT_TRUE(Tiles().GetHexesOfType(HexDataTypes::VoidHexId).empty());
    Match().OnBeforeRoundChanged.Raise(1);
    // The first fill is the vertical side of ring 0: two columns of six tiles.
    EXPECT_EQ(Tiles().GetHexesOfType(HexDataTypes::VoidHexId).size(), 12u);
}

TEST_F(HexMapStateTest, AnOnlineBoardWithNobodyOnTurnFillsNothingButKeepsCount) {
    LoadBoard({}, [](SceneBuilder& scene) {
        SceneObject& room = scene.AddObject("Room");
        room.Add<DuelRoom>();
        room.Add<NetworkView>(RealtimeEvents::SceneView);
        scene.Add<ShrinkingOnlineBoard>();
    });
    // The case depends on nobody being on turn, so this is made certain before the round is
    // raised.
    ASSERT_FALSE(Match().GetEntityOnTurn());
    Match().OnBeforeRoundChanged.Raise(1);
    EXPECT_TRUE(Tiles().GetHexesOfType(HexDataTypes::VoidHexId).empty());
    // The 12 column tiles and the 16 row tiles of ring 0 are marked together, and the four corners
    // that they share count once, which gives 24.
    const long marks = std::ranges::count_if(Board().GetHexComponents(), &HexComponent::IsVoidHighlighted);
    EXPECT_EQ(marks, 12 + 16 - 4) << "the second fill's, ring 0 whole";
}

TEST_F(HexMapStateTest, TheArenaShrinksOnScheduleAndWarnsARoundAhead) {
    LoadBoard({}, [](SceneBuilder& scene) { scene.Add<ShrinkingBoard>(3); });
    std::vector<size_t> voids;
    std::vector<long> warned;
    // Interval 3 over 21 rounds gives seven fills, one more than the board has tiles for.
    for (int round = 1; round <= 21; ++round) {
        Match().OnRoundChanged.Raise(round);
        if (round % 3 == 0)
            voids.push_back(Tiles().GetHexesOfType(HexDataTypes::VoidHexId).size());
        const long marks = std::ranges::count_if(Board().GetHexComponents(), &HexComponent::IsVoidHighlighted);
        // Rounds 2, 5, 8 and so on come just before a fill, and only then may tiles be marked.
        if (round % 3 == 2)
            warned.push_back(marks);
        else
            EXPECT_EQ(marks, 0) << round;
        // 0,2 lies in column 0 and so belongs to the first fill in round 3: it counts as dangerous
        // in round 2 but not yet in round 1.
        if (round <= 2)
            EXPECT_EQ(Tiles().GetNextRoundDangerIndex(At("0,2")), round == 2 ? HexDataTypes::VoidDanger : 0);
    }
    // Fills alternate between columns and rows, and corners already void are not counted again:
    // 12, then 16-4 = 12, then 8, 12-4 = 8, 4 and 8-4 = 4. That covers all 48 tiles, so the
    // seventh fill adds none.
    EXPECT_THAT(voids, ElementsAre(12, 24, 32, 40, 44, 48, 48));
    // Each warning equals the growth of the fill that follows it, because tiles that are already
    // void are not marked.
    EXPECT_THAT(warned, ElementsAre(12, 12, 8, 8, 4, 4, 0));

    // An interval of 0 means no shrinking, not a fill in every round.
    LoadBoard({}, [](SceneBuilder& scene) { scene.Add<ShrinkingBoard>(0); });
    Match().OnRoundChanged.Raise(1);
    EXPECT_TRUE(Tiles().GetHexesOfType(HexDataTypes::VoidHexId).empty());
}

TEST_F(HexMapStateTest, ARaidsBoardIsDesertUntilARaidIsLaunched) {
    LoadBoard({}, [](SceneBuilder& scene) {
        scene.Add<Raids>();
        scene.Add<RaidHexMapState>();
    });
    // If the first raid were itself set in the desert, the check below could not tell the default
    // from that raid's environment.
    ASSERT_NE(Raids::GetRaids().front().Environment, EnvironmentType::Desert);
    EXPECT_EQ(Tiles().GetEnvType(), EnvironmentType::Desert) << "not the first raid's";
}

TEST_F(HexMapStateTest, AFleeingFighterWeighsDistanceDangerAndCover) {
    // The last string is row 0, so the lava is at 5,0. The threat stands at the left end and the
    // runner four tiles to its right.
    LoadBoard({" . . . . . . . . . .", ". . . . . L . . . ."});
    IEntity& threat = PlaceHero("0,0");
    IEntity& runner = PlaceDummy("4,0");
    const auto choose = [&](std::initializer_list<const char*> ids) {
        std::vector<Hex*> hexes;
        for (const char* id : ids)
            hexes.push_back(&At(id));
        return Tiles().GetBestFarthestHex(hexes, runner, threat, 5)->GetID();
    };
    // Without candidates the runner's own tile comes back, so the result can be used without a
    // null check here.
    EXPECT_EQ(choose({}), "4,0");
    // 8,0 is four tiles from the runner and is not taken, though 7,0, three away, is in the next
    // case. The runner then stays put and does not fall back on 3,0.
    EXPECT_EQ(choose({"3,0", "8,0"}), "4,0");
    EXPECT_EQ(choose({"5,0", "7,0", "6,0"}), "7,0");
    // Lava outweighs distance: 5,0 is farther from the threat, but the plain tile at 3,0 wins.
    EXPECT_EQ(choose({"5,0", "3,0"}), "3,0");

    // A mountain near the threat does not make 1,1 better than the far tile 6,1.
    Tiles().UpdateHex("2,0", HexDataTypes::MountainHexId);
    EXPECT_EQ(choose({"1,1", "6,1"}), "6,1");
    // The first mountain is removed so that only the one at 5,0 can count as cover. It stands
    // between the threat and 6,0, which therefore beats 6,1.
    Tiles().UpdateHex("2,0", 0);
    Tiles().UpdateHex("5,0", HexDataTypes::MountainHexId);
    EXPECT_EQ(choose({"6,0", "6,1"}), "6,0");
}

TEST_F(HexMapStateTest, ACastTouchesItsTargetFirstAndThenItsAreaInBoardOrder) {
    LoadBoard();
    IEntity& caster = PlaceHero("2,2");
    PlaceDummy("3,3");
    IEntity& target = PlaceDummy("3,2");
    // The last argument puts this dummy on team 0, the caster's side, so that the blast has an
    // ally to reach.
    PlaceDummy("2,1", 100, 0);
    PlaceDummy("6,2");
    Tiles().UpdateHex("4,2", kBarrel);
    const Ref<HexMapTargets> targets = Find<HexMapTargets>();

    const SkillCatalog blast = OneSkill(
        R"("Class": "StatusSkill", "AoeRange": 1, "CastableTargets": ["Enemy"], "AffectedTargets": ["Enemy", "Ally"])");
    // Ids follow the order of placing. The target, 2, leads; then comes 3 on row 1 before 1 on row
    // 3. The dummy at 6,2 is out of the area, and the caster is not listed although it stands
    // beside the target.
    EXPECT_THAT(targets->GetAffectedTargetIds(target.Object(), blast.Get(1), caster), ElementsAre("2", "3", "1"));
    EXPECT_THAT(targets->GetAffectedObjects(At("3,2"), blast.Get(1)), ElementsAre("4,2"));

    const SkillCatalog flood =
        OneSkill(R"("Class": "HexSkill", "HexDataID": 2, "AoeRange": 1, "CastableTargets": ["Tile"])");
    // The aimed tile leads again and its neighbours follow row by row. There are five of them
    // because 0,1 lies on the left edge.
    EXPECT_THAT(targets->GetAffectedTargetIds(TileAt("0,1"), flood.Get(1), caster),
                ElementsAre("0,1", "0,0", "1,0", "1,1", "0,2", "1,2"));

    EXPECT_EQ(targets->GetClosestEntity(caster, TargetType::Enemy), &target);
    // The path is listed from the target back towards the start, and the start tile is left out.
    EXPECT_EQ(Ids(Tiles().GetCastPath(At("0,0"), At("3,0"))), "3,0 2,0 1,0");
}

TEST_F(HexMapStateTest, TileSkillsAreAimedAtTheFirstTileThatFitsAndIsNotYetChanged) {
    LoadBoard({"P ~ . # . L . #"});
    IEntity& caster = PlaceHero("4,0");
    PlaceDummy("1,0");
    PlaceDummy("6,0");
    const SkillCatalog flood =
        OneSkill(R"("Class": "HexSkill", "HexDataID": 2, "Range": 4, "CastableTargets": ["Tile"])");

    // The caster at 4,0 reaches every tile here with range 4. The enemy at 1,0 is passed over for
    // the one at 6,0, and of the two mountains 3,0 comes first. EmptySafe skips 0,0, which plain
    // Empty accepts, and takes 2,0.
    const std::pair<TileTarget, const char*> cases[] = {{TileTarget::Enemy, "6,0"}, {TileTarget::Self, "4,0"},
                                                        {TileTarget::Ally, ""},     {TileTarget::Impassable, "3,0"},
                                                        {TileTarget::Empty, "0,0"}, {TileTarget::EmptySafe, "2,0"},
                                                        {TileTarget::Ignore, ""}};
    for (const auto& [aim, expected] : cases) {
        // No fitting tile gives null, which the table writes as an empty id.
        const Hex* hex = Tiles().GetTerramorphTargetHex(aim, caster, flood.Get(1));
        EXPECT_EQ(hex ? hex->GetID() : "", expected) << EnumName(aim);
    }
}

TEST_F(HexMapStateTest, ABarrelHurtsWhoeverIsNextToItAndANestSidesWithTheEnemy) {
    LoadBoard();
    IEntity& hero = PlaceHero("0,0");
    IEntity& bystander = PlaceDummy("3,0");
    StartMatch();
    const auto object = [](const std::string& fields) {
        return ContentNode::Parse(R"({"Name": "Thing", "TileId": 201, "DestructEffect": "effects/smoke",
                                      "DestructSound": "trap", )" +
                                      fields + "}",
                                  "the test's object");
    };

    // The hero is next to 1,0 but not to 2,0, and the bystander is next to 2,0. An unharmed hero
    // therefore shows that the first object, without the terramorph flag, did not go off, while
    // the hurt bystander shows that the second did.
    MapObjectSkill(object(R"("PossibleSkills": [710])")).HexUpdated(At("1,0"), &hero);
    MapObjectSkill(object(R"("PossibleSkills": [710], "IsTriggeredOnTerramorph": true)")).HexUpdated(At("2,0"), &hero);
    // The damage has to be played out before hitpoints are read.
    Settle();
    EXPECT_GT(bystander.GetHitpoints()->GetLost(), 0);
    EXPECT_EQ(hero.GetHitpoints()->GetLost(), 0);

    // The hero strikes the nest, yet the summoned slime must join the dummy's team, not the
    // hero's.
    MapObjectSpawn(object(R"("SummonObject": "slime")")).Hit(At("5,5"), hero);
    ASSERT_TRUE(Tiles().GetEntityOnHex("5,5"));
    EXPECT_EQ(Tiles().GetEntityOnHex("5,5")->GetTeamID(), bystander.GetTeamID());
}

TEST_F(DrawnBoardTest, ABrokenObjectsDebrisComesFromTheMiddleOfItsTileWhenItHasAny) {
    LoadBoard();
    IEntity& hero = PlaceHero("0,0");
    StartMatch();
    const MapObjectSkill barrel(
        ContentNode::Parse(R"({"Name": "Thing", "TileId": 201, "DestructEffect": "effects/smoke",
        "DestructSound": "trap", "PossibleSkills": [710]})",
                           "the test's object"));
    barrel.Hit(At("5,5"), hero);
    std::vector<Vec2> effects;
    for (const Ref<WorldEffect>& effect : FindAll<WorldEffect>())
        effects.push_back(effect->Object().Position());
    EXPECT_THAT(effects, testing::Contains(Board().GetPosition(At("5,5"))));

    const MapObjectSkill plain(
        ContentNode::Parse(R"({"Name": "Crate", "TileId": 201, "PossibleSkills": [710]})", "the test's plain object"));
    plain.Hit(At("4,4"), hero);
    // Effects of the first object may still be in the scene, so the check looks only for one at
    // 4,4 and not for an empty list.
    for (const Ref<WorldEffect>& effect : FindAll<WorldEffect>())
        EXPECT_NE(effect->Object().Position(), Board().GetPosition(At("4,4"))) << "no debris without a destruct effect";
}

TEST_F(HexMapStateTest, APathCostsItsStepsAfterTheFirstAndIsSummedOnlyPastItsLimit) {
    LoadBoard({". ~ ~ ~ ."});
    const std::vector<Hex*> path{&At("0,0"), &At("1,0"), &At("2,0"), &At("3,0")};
    // The start tile is free and each of the three steps costs 2, which makes 6. With a limit of 3
    // the sum runs 2, 4 and stops there, since 4 is already past the limit. The start itself and a
    // tile that is not on the path both cost 0.
    EXPECT_EQ(HexPathFind::GetPathMoveCost(path, At("3,0")), 6);
    EXPECT_EQ(HexPathFind::GetPathMoveCost(path, At("3,0"), 3), 4);
    EXPECT_EQ(HexPathFind::GetPathMoveCost(path, At("0,0")), 0);
    EXPECT_EQ(HexPathFind::GetPathMoveCost(path, At("4,0")), 0);
    EXPECT_EQ(Find<HexPathFind>()->GetClosestPassableHexToTarget(At("3,0"), At("4,0"), 0), &At("4,0"));
    Tiles().UpdateHex("3,0", HexDataTypes::MountainHexId);
    // On a single row the mountain at 3,0 cuts off the target, so the nearest tile still open on
    // this side is 2,0.
    EXPECT_EQ(Find<HexPathFind>()->GetClosestPassableHexToTarget(At("0,0"), At("4,0"), 2), &At("2,0"));
}

TEST_F(HexMapStateTest, WithoutAPathToWalkAFighterMakesForTheLeastDangerousTileBesideItsTarget) {
    // Around 2,2: lava, a mountain, two ice tiles, a healing spring and lava again.
    LoadBoard({". . . . .", " . L # . .", ". I . I .", " . + L . .", ". . . . ."});
    // The dummy stands on the spring, which is the fourth string because the last one is row 0.
    PlaceDummy("1,1");
    const auto& paths = *Find<HexPathFind>();
    const Hex& target = At("2,2");
    // With no path, or one holding just the start tile, the choice falls to the target's
    // neighbours, and there an occupied tile is still accepted.
    EXPECT_EQ(paths.GetFarthestMovableHexInPath({}, target, 5), &At("1,1")) << "the spring, manned as it is";
    EXPECT_EQ(paths.GetSafestMovableHexInPath({&At("0,0")}, target, 5), &At("1,1"));

    // A tile to start from is the one to beat, and tiles farther from the target than it are passed over.
    for (const auto& [current, expected] : {std::pair{"2,1", "1,1"}, {"0,2", "1,1"}, {"2,2", "2,2"}}) {
        // From 2,1, which is lava, and from 0,2 the spring is better. From 2,2 the fighter is
        // already on the target and every neighbour is farther away, so it stays.
        SCOPED_TRACE(current);
        EXPECT_EQ(paths.GetLeastDangerousNeighbourHex(&At(current), target), &At(expected));
    }
    // With the spring gone, the best neighbours left are the ice tiles. Without a start tile to
    // compare with, the first of them is returned.
    Tiles().UpdateHex("1,1", HexDataTypes::MountainHexId);
    EXPECT_EQ(paths.GetLeastDangerousNeighbourHex(&At("0,2"), target), &At("0,2")) << "ground beats ice";
    EXPECT_EQ(Ids({paths.GetLeastDangerousNeighbourHex(nullptr, target)}), "1,2") << "the first of the two ice tiles";

    // Along a path, the farthest tile that can be paid for and stood on.
    const std::vector<Hex*> path{&At("0,0"), &At("1,0"), &At("2,0"), &At("3,0")};
    // Plain tiles cost 1 each, so 2 points reach 2,0 but not 3,0. Once 2,0 is manned the choice
    // steps back along the path to 1,0.
    EXPECT_EQ(paths.GetFarthestMovableHexInPath(path, target, 2), &At("2,0"));
    PlaceDummy("2,0");
    EXPECT_EQ(paths.GetFarthestMovableHexInPath(path, target, 2), &At("1,0"));
    // A path whose only tile is manned yields null; the neighbours of the target are tried for an
    // empty path, not here.
    EXPECT_EQ(paths.GetFarthestMovableHexInPath({&At("2,0")}, target, 2), nullptr);
}

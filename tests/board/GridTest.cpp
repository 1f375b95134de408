/*
 * Tests the grid's geometry, line of sight and path search, largely by comparing them with slow
 * but simple reference versions written here. Random boards from fixed seeds go through both, and
 * the answers must agree on each tile, so a failure can be repeated. Smaller tests pin down the
 * pieces that the search rests on: the priority queue, the price of a step in turns, and the job
 * that reports a path later.
 */
#include "board/grid/HexMetrics.h"
#include "board/paths/BoardJobs.h"
#include "board/paths/HexPathFind.h"
#include "board/paths/PathfindingPriorityQueue.h"
#include "board/paths/QPath.h"
#include "board/targets/LineOfSight.h"
#include "board/tiles/HexDataTypes.h"
#include "engine/core/Random.h"
#include "support/BoardTest.h"

#include <algorithm>
#include <set>

namespace {

const HexDataType& Kind(int id) {
    return HexDataTypes::Get().GetHexType(id);
}

HexMap PlainMap(std::initializer_list<const char*> mountains = {}) {
    HexMap map(8, 6, Kind(0));
    for (const char* id : mountains)
        map.GetHex(id)->SetData(Kind(HexDataTypes::MountainHexId));
    return map;
}

// Sets both the kind and the manned flag of each tile, so one map can be reused without traces of
// the last board. Kind 0 fills four of the ten places and so makes up about 40 percent of the
// tiles. An impassable tile is left unmanned and draws no second random number.
void Scatter(const HexMap& map, RandomStream& random) {
    const std::vector kinds{0, 0, 0, 0, 1, 2, 2, 3, 3, 7};
    for (Hex* hex : map.GetHexes()) {
        hex->SetData(Kind(random.Pick(kinds)));
        hex->IsManned = !hex->IsImpassable() && random.Value() < 0.08f;
    }
}

// Must exceed the cost of any real path, yet leave room to add a step's cost without overflowing
// an int.
constexpr int kUnreachable = 1'000'000;

/// The fewest move points to each tile, by trying every step until nothing improves.
std::vector<int> BruteForceCosts(const HexMap& map, const Hex& start) {
    std::vector<int> costs(map.GetHexes().size(), kUnreachable);
    costs[map.IndexOf(start)] = 0;
    for (size_t pass = 0; pass < costs.size(); ++pass) {
        for (const Hex* from : map.GetHexes()) {
            for (const Hex* to : map.GetPassableNeighbours(*from))
                costs[map.IndexOf(*to)] =
                    std::min(costs[map.IndexOf(*to)], costs[map.IndexOf(*from)] + to->GetMPCost());
        }
    }
    return costs;
}

/// The fewest turns to each tile, by trying every step until nothing improves. A step is priced by the tile that it
/// leaves, and leaving the start is free.
std::vector<float> BruteForceTurns(const HexMap& map, const Hex& start, int maxMP) {
    std::vector<float> turns(map.GetHexes().size(), kUnreachable);
    turns[map.IndexOf(start)] = 0;
    for (size_t pass = 0; pass < turns.size(); ++pass) {
        for (const Hex* from : map.GetHexes()) {
            const float sofar = turns[map.IndexOf(*from)];
            // A float holds 1,000,000 exactly, so comparing with the sentinel by equality is
            // sound.
            if (sofar == kUnreachable)
                continue;
            const float after = from == &start ? 0 : QPath::GetTurnsAfterStep(from->GetMPCost(), sofar, maxMP);
            for (const Hex* to : map.GetPassableNeighbours(*from))
                turns[map.IndexOf(*to)] = std::min(turns[map.IndexOf(*to)], after);
        }
    }
    return turns;
}

/// The turns that walking `path` takes, counted as the search counts them.
float TurnsAlong(const std::vector<Hex*>& path, int maxMP) {
    float turns = 0;
    for (size_t step = 2; step < path.size(); ++step)
        turns = QPath::GetTurnsAfterStep(path[step - 1]->GetMPCost(), turns, maxMP);
    return turns;
}

/// Walks the line in small steps, a hair to one side, and collects the walls under them.
std::set<const Hex*> WallsBeside(const HexMap& map, const Hex& from, const Hex& to, float side) {
    const Vec2 start = HexMetrics::GetPosition(from.Coordinates);
    const Vec2 line = HexMetrics::GetPosition(to.Coordinates) - start;
    const Vec2 nudge = Vec2{-line.Y, line.X} * (side * 0.02f / line.Length());
    std::set<const Hex*> walls;
    for (float share = 0; share < 1; share += 0.0005f) {
        const Hex* hex = map.GetHex(HexMetrics::GetCoordinatesAt(start + line * share + nudge));
        if (hex && hex != &from && hex != &to && hex->Data().IsVisibilityBlocked)
            walls.insert(hex);
    }
    return walls;
}

/// A wall that the line runs through lies under it a hair to either side; one whose edge it follows, on one side only.
bool IsThroughAWall(const HexMap& map, const Hex& from, const Hex& to) {
    const std::set<const Hex*> left = WallsBeside(map, from, to, 1);
    return std::ranges::any_of(WallsBeside(map, from, to, -1), [&](const Hex* wall) { return left.contains(wall); });
}

using GridTest = BoardTest;

} // namespace

TEST_F(GridTest, NeighboursComeInDirectionOrderAndAreOneStepAway) {
    const HexMap map = PlainMap();
    EXPECT_EQ(Ids(map.GetNeighbours(*map.GetHex(0, 0))), "1,0 0,1");
    EXPECT_EQ(Ids(map.GetNeighbours(*map.GetHex(2, 1))), "2,2 1,1 2,0 3,0 3,1 3,2");

    // Plain tiles cost one point each, so the brute-force costs double as step counts to hold the
    // distance formula against.
    const std::vector<int> steps = BruteForceCosts(map, *map.GetHex(2, 1));
    for (const Hex* hex : map.GetHexes())
        EXPECT_EQ(Hex::GetDistance(*map.GetHex(2, 1), *hex), steps[map.IndexOf(*hex)]) << hex->GetID();
    // Besides places off the map, an id is refused unless it is written in its one plain form: no
    // leading zero, space, plus sign or third number.
    for (const char* id : {"8,0", "-1,0", "0,6", "", "3", "a,b", "1,1,1", "03,5", " 3,5", "3,+5"})
        EXPECT_EQ(map.GetHex(id), nullptr) << id;
}

TEST_F(GridTest, EveryPointOfAFaceBelongsToItsTile) {
    // Near a corner, where tiles meet, a wrong rounding would show first. The faces are as wide as
    // they are high, not regular hexagons, whose side corners would lie at about 1.09 for a height
    // of 1.26.
    const Vec2 justInsideTheCorners[] = {{0, 1.26f},  {1.26f, 0.63f},   {1.26f, -0.63f},
                                         {0, -1.26f}, {-1.26f, -0.63f}, {-1.26f, 0.63f}};
    const HexMap map = PlainMap();
    for (const Hex* hex : map.GetHexes()) {
        for (const Vec2 offset : justInsideTheCorners)
            EXPECT_EQ(HexMetrics::GetCoordinatesAt(HexMetrics::GetPosition(hex->Coordinates) + offset),
                      hex->Coordinates);
    }
}

TEST_F(GridTest, SightIsStoppedByAWallItCrossesButPassesAlongTheEdgesOfWalls) {
    const auto isBlocked = [](const HexMap& map, const char* from, const char* to) {
        return LineOfSight::IsBlocked(map, *map.GetHex(from), *map.GetHex(to));
    };
    EXPECT_TRUE(isBlocked(PlainMap({"2,0"}), "0,0", "4,0"));
    // Walls on either end, or behind the target as at "5,0", don't stop the sight.
    EXPECT_FALSE(isBlocked(PlainMap({"0,0", "4,0", "5,0"}), "0,0", "4,0"));
    // From 2,0 to 2,2 the line runs along the edge between 1,1 and 2,1.
    EXPECT_FALSE(isBlocked(PlainMap({"1,1"}), "2,0", "2,2"));
    EXPECT_FALSE(isBlocked(PlainMap({"2,1"}), "2,0", "2,2"));
    EXPECT_FALSE(isBlocked(PlainMap({"1,1", "2,1"}), "2,0", "2,2"));
    EXPECT_TRUE(isBlocked(PlainMap({"1,1", "2,1"}), "1,0", "2,2"));
}

TEST_F(GridTest, SightIsTheSameBothWaysAndAgreesWithWalkingTheLine) {
    RandomStream random(7);
    const HexMap map = PlainMap();
    for (int board = 0; board < 40; ++board) {
        Scatter(map, random);
        const Hex& from = *random.Pick(map.GetHexes());
        for (const Hex* to : map.GetHexes()) {
            const bool isBlocked = LineOfSight::IsBlocked(map, from, *to);
            ASSERT_EQ(isBlocked, LineOfSight::IsBlocked(map, *to, from));
            // A tile is expected to see itself. The comparison with the start also keeps the walk
            // along the line from being given a line of no length.
            ASSERT_EQ(isBlocked, to != &from && IsThroughAWall(map, from, *to))
                << "board " << board << ", " << from.GetID() << " to " << to->GetID();
        }
    }
}

TEST_F(GridTest, PathsTakeAsFewTurnsAsBruteForceFindsAndWithinATurnAsFewPoints) {
    RandomStream random(11);
    const HexMap map = PlainMap();
    for (int board = 0; board < 150; ++board) {
        Scatter(map, random);
        Hex& start = *random.Pick(map.GetHexes());
        // The searcher's own tile is occupied in a match too, and that must not spoil its paths.
        start.IsManned = true;
        const int maxMP = random.Range(0, 16);
        QPath search(map, maxMP, start);
        search.Search();

        const std::vector<int> cheapest = BruteForceCosts(map, start);
        const std::vector<float> soonest = BruteForceTurns(map, start, maxMP);
        for (const Hex* dest : map.GetHexes()) {
            const std::vector<Hex*> path = search.GetPathTo(map, *dest);
            const int best = cheapest[map.IndexOf(*dest)];
            // The start itself costs 0, so even the path to it may not be empty.
            ASSERT_EQ(path.empty(), best == kUnreachable);
            // The tolerance absorbs rounding but can't hide a whole point, which is at least 1/16,
            // or 0.0625, of a turn.
            if (!path.empty())
                ASSERT_NEAR(TurnsAlong(path, maxMP), soonest[map.IndexOf(*dest)], 0.02f) << "board " << board;
            for (size_t step = 1; step < path.size(); ++step)
                ASSERT_EQ(Hex::GetDistance(*path[step - 1], *path[step]), 1);
            // Points are compared exactly only within the first turn. Further away the path with
            // the fewest turns may spend more points than the cheapest one, because points left
            // over at a turn's end are lost. There it is enough that no occupied tile is crossed
            // when a way round exists.
            if (best <= maxMP)
                ASSERT_EQ(HexPathFind::GetPathMoveCost(path, *dest), best) << "board " << board;
            else if (best < Hex::MannedHexCost)
                ASSERT_LT(HexPathFind::GetPathMoveCost(path, *dest), Hex::MannedHexCost) << "walks through somebody";
        }
    }
}

// Priorities are the item modulo 3, which gives many ties. A full queue grows to twice its size
// plus one. Moving 20 to -1 puts it first, while 5, moved to 0, comes after 21 because it joined
// that priority last.
TEST_F(GridTest, TheOpenSetGivesTheCheapestFirstGrowsWhenFullAndRefusesADuplicate) {
    PathfindingPriorityQueue<int> open(10);
    for (int item = 0; item < 22; ++item)
        open.Enqueue(item, static_cast<float>(item % 3));
    EXPECT_EQ(open.Capacity(), 43u) << "10, then 21, then 43";
    open.Enqueue(4, 0);
    EXPECT_EQ(open.Count(), 22);
    EXPECT_THAT(Log::TakeErrors(), testing::ElementsAre(testing::HasSubstr(
                                       "Priority Queue can't re-enqueue a node that's already enqueued.")));

    open.EnqueueOrUpdate(20, -1);
    open.EnqueueOrUpdate(5, 0);
    std::vector<int> order;
    while (open.Count() > 0)
        order.push_back(open.Dequeue());
    EXPECT_THAT(order,
                testing::ElementsAre(20, 0, 3, 6, 9, 12, 15, 18, 21, 5, 1, 4, 7, 10, 13, 16, 19, 2, 8, 11, 14, 17))
        << "equal priorities in the order they were last set";
    EXPECT_FALSE(open.Contains(20));
}

// A step costs its share of a turn's points. With 2 points, a step of 2 after half a turn doesn't
// fit, so the half is lost and the step fills the next turn: 1 + 1 = 2. With no points at all, a
// step takes a whole turn.
TEST_F(GridTest, AStepThatDoesNotFitStartsTheNextTurn) {
    EXPECT_FLOAT_EQ(QPath::GetTurnsAfterStep(1, 0.5f, 2), 1);
    EXPECT_FLOAT_EQ(QPath::GetTurnsAfterStep(1, 1, 2), 1.5f);
    EXPECT_FLOAT_EQ(QPath::GetTurnsAfterStep(2, 0.5f, 2), 2);
    EXPECT_FLOAT_EQ(QPath::GetTurnsAfterStep(1, 0, 0), 1);
    EXPECT_LT(QPath::GetTurnsAfterStep(-1, 0, 2), 0);
}

TEST_F(GridTest, AJobSearchesTheBoardAsItWasAndOnlyTheLatestReports) {
    const HexMap map = PlainMap();
    Tracked listener;
    std::vector<std::string> answers;
    const Callback<const std::vector<Hex*>&> note(&listener,
                                                  [&](const std::vector<Hex*>& path) { answers.push_back(Ids(path)); });
    PathFindJob job;
    PathFindJob cancelled;
    job.Begin(map, 2, *map.GetHex(0, 0), *map.GetHex(7, 5), note);
    job.Begin(map, 2, *map.GetHex(0, 0), *map.GetHex(3, 0), note);
    cancelled.Begin(map, 2, *map.GetHex(0, 0), *map.GetHex(1, 0), note);
    cancelled.Cancel();
    // This temporary job is destroyed at the end of the statement, and its answer must be dropped
    // with it.
    PathFindJob().Begin(map, 2, *map.GetHex(0, 0), *map.GetHex(1, 0), note);
    // Walling up the map after the jobs began shows that the search works on the board as it stood
    // at Begin. On the changed board the straight path to "3,0" would be blocked.
    for (Hex* hex : map.GetHexes())
        hex->SetData(Kind(HexDataTypes::MountainHexId));

    Step(2);
    EXPECT_THAT(answers, testing::ElementsAre("0,0 1,0 2,0 3,0"));
    EXPECT_FALSE(job.IsRunning());
}

// Also built on its own with the thread sanitizer (cmake/Tests.cmake), so it uses no engine and no content.
#include "board/paths/BoardJobs.h"
#include "board/paths/QPath.h"
#include "board/tiles/HexDataType.h"
#include "engine/core/AppState.h"
#include "engine/core/Jobs.h"
#include "engine/core/Log.h"

#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <random>
#include <thread>

namespace {

constexpr int kMovePoints = 4;
constexpr int kRounds = 60;

// The base Tracked lets the fixture itself be the owner that is passed along with each callback.
// Kinds 0 and 1 keep the default cost, so that random boards mix them with a dearer kind and one
// of negative cost.
class BoardJobsTest : public testing::Test, public Tracked {
protected:
    BoardJobsTest() {
        m_Kinds[2].Cost = 2;
        m_Kinds[3].Cost = -1;
    }

    ~BoardJobsTest() override { ResetAppState(); }

    // Gives every tile a random kind and mans about one in twelve. It writes to the tiles in
    // place, with no regard to jobs that are running.
    void Scramble(const HexMap& map) {
        for (Hex* hex : map.GetHexes()) {
            hex->SetData(m_Kinds[m_Random() % m_Kinds.size()]);
            hex->IsManned = m_Random() % 12 == 0;
        }
    }

    Hex& Anywhere(const HexMap& map) { return *map.GetHexes()[m_Random() % map.GetHexes().size()]; }

    std::array<HexDataType, 4> m_Kinds;
    // The seed is fixed, but the tests draw as often as the timing of the threads allows, so the
    // boards of later rounds can differ from run to run.
    std::mt19937 m_Random{5};
};

} // namespace

TEST_F(BoardJobsTest, JobsAnswerForTheBoardAsItWasWhileItKeepsChanging) {
    const HexMap map(8, 6, m_Kinds[0]);
    PathFindJob pathJob;
    MoveHighlightsJob reachJob;
    int answers = 0;
    for (int round = 0; round < kRounds; ++round) {
        const Hex& start = Anywhere(map);
        const Hex& dest = Anywhere(map);
        // Searched here, on the test's own thread, before the first Scramble. It records the
        // answers for the board as it stands when the jobs begin.
        QPath expected(map, kMovePoints, start);
        expected.Search();

        const auto checkPath = [&](const std::vector<Hex*>& path) {
            EXPECT_EQ(path, expected.GetPathTo(map, dest));
            ++answers;
        };
        const auto checkReach = [&](const std::vector<ReachableHex>& hexes) {
            for (const ReachableHex& hex : hexes)
                EXPECT_EQ(hex.MoveCost, expected.GetMoveCostTo(map, *hex.Tile));
            ++answers;
        };
        // Asks for the way back and is replaced at once by the next Begin on the same object, so
        // its callback may never run.
        pathJob.Begin(map, kMovePoints, dest, start, {this, [] { ADD_FAILURE() << "a superseded job has reported"; }});
        pathJob.Begin(map, kMovePoints, start, dest, {this, checkPath});
        reachJob.Begin(map, kMovePoints, start, map.GetHexes(), kMovePoints, {this, checkReach});
        while (pathJob.IsRunning() || reachJob.IsRunning()) {
            Scramble(map);
            // With false it hands out what is finished and does not wait for the rest, so the
            // board goes on changing under the jobs.
            AppState<Jobs>().ReportFinished(false);
        }
    }
    // One path and one reach per round: 120 answers for 60 rounds, none lost and none given twice.
    EXPECT_EQ(answers, 2 * kRounds);
    EXPECT_TRUE(Log::TakeErrors().empty());
}

TEST_F(BoardJobsTest, TheReachListsTheTilesOnTheWaysToItsSeedThatThisTurnPaysFor) {
    struct Case {
        std::vector<int> Seed;
        int MovePoints;
        bool IsSecondManned;
        std::vector<std::pair<int, int>> Reached;
    };
    // The hero starts at column 0 and each tile costs one point. A seed of column 2 with two
    // points gives 2 and then 1, the farthest first; with one point only column 1 is left. Tiles
    // shared by several ways are listed once, and a manned column 1 bars the row.
    const Case cases[] = {
        {{2}, 2, false, {{2, 2}, {1, 1}}},
        {{2}, 1, false, {{1, 1}}},
        {{3, 1, 2}, 4, false, {{3, 3}, {2, 2}, {1, 1}}},
        {{2}, 4, true, {}},
        {{1, 2}, 1, false, {{1, 1}}},
        {{}, 4, false, {}},
    };
    for (const Case& test : cases) {
        // One row, so that every way runs along it.
        const HexMap map(5, 1, m_Kinds[0]);
        map.GetHexes()[1]->IsManned = test.IsSecondManned;
        std::vector<Hex*> seed;
        for (const int column : test.Seed)
            seed.push_back(map.GetHexes()[column]);
        std::vector<std::pair<int, int>> reached;
        MoveHighlightsJob job;
        job.Begin(map, kMovePoints, *map.GetHexes()[0], seed, test.MovePoints,
                  {this, [&](const std::vector<ReachableHex>& hexes) {
                       for (const ReachableHex& hex : hexes)
                           reached.emplace_back(map.IndexOf(*hex.Tile), hex.MoveCost);
                   }});
        // With true it waits for the job, so the results are in before they are compared, and
        // while the map and the job still exist.
        AppState<Jobs>().ReportFinished(true);
        EXPECT_EQ(reached, test.Reached) << "seed of " << test.Seed.size() << ", mp " << test.MovePoints;
    }
}

TEST_F(BoardJobsTest, ABoardMayGoWhileItsJobsRun) {
    for (int round = 0; round < kRounds; ++round) {
        const HexMap map(8, 6, m_Kinds[0]);
        PathFindJob job;
        // The map and the job are gone at the end of each round, perhaps before the worker is
        // done. It must neither touch the board then nor report.
        job.Begin(map, kMovePoints, Anywhere(map), Anywhere(map),
                  {this, [] { ADD_FAILURE() << "a dead job reported"; }});
    }
    AppState<Jobs>().ReportFinished(true);
    EXPECT_TRUE(Log::TakeErrors().empty());
}

TEST_F(BoardJobsTest, ALaterJobIsNotHeldUpByOneStillRunning) {
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    std::vector<std::string> reports;
    Jobs::Run([released] { released.wait(); }, {this, [&] { reports.emplace_back("slow"); }});
    Jobs::Run([] {}, {this, [&] { reports.emplace_back("quick"); }});
    // Keeps the test from hanging if the quick job is held up after all; the check below then
    // fails instead.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (reports.empty() && std::chrono::steady_clock::now() < giveUp) {
        AppState<Jobs>().ReportFinished(false);
        std::this_thread::yield();
    }
    EXPECT_EQ(reports, std::vector<std::string>{"quick"});
    // Has to come before ReportFinished(true), which waits for the slow job and would otherwise
    // never return.
    release.set_value();
    AppState<Jobs>().ReportFinished(true);
    EXPECT_EQ(reports, (std::vector<std::string>{"quick", "slow"}));
}

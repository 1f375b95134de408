/*
 * Sends the results of finished matches to the server functions and compares the player's holdings
 * before and after. The tests cover what each mode is worth, reports outside the allowed ranges,
 * the end of a tower climb, and how fast wins may follow one another. That pace depends on the
 * fixture's m_Now, so a test has to move the clock between two wins that should both count.
 */
#include "contract/ExperienceCurve.h"
#include "support/ServerFixture.h"

namespace {

class ModeResultsTest : public ServerFixture {
protected:
    /// A call, and the experience that it is worth.
    struct Report {
        std::string Function;
        Json Arguments;
        // Stays 0 for reports that are expected to be refused, where it is not looked at.
        int Gain = 0;
    };

    // A player who has earned nothing has no such statistic yet, which reads as 0.
    int Experience() { return Holdings()["Statistics"].value("Experience", 0); }
};

TEST_F(ModeResultsTest, CreditsEachModeUntilTheLastLevel) {
    const std::vector<Report> reports{
        {"finishChallenge", {{"challengeNum", 1}, {"win", true}, {"difficulty", 0}}, 25},
        {"finishChallenge", {{"challengeNum", 4}, {"win", true}, {"difficulty", 2}}, 200},
        {"finishChallenge", {{"challengeNum", 4}, {"win", false}, {"difficulty", 1}}, 0},
        {"finishRaid", {{"room", 4}, {"raidNum", 3}}, 480},
        {"finishRaid", {{"room", 10}, {"raidNum", 2}}, 1800},
        {"finishGodFight", {{"fightId", 0}, {"win", true}}, 250},
        {"finishGodFight", {{"fightId", 3}, {"win", false}}, 0},
        {"finishDraftModeRun", {{"runData", R"({"Wave":7,"Skills":[1,2]})"}}, 175},
        {"finishTowerRun3", Json::object(), 25},
    };
    Prepare({{"Statistics", {{"Experience", 1}}}});
    for (const Report& report : reports) {
        // Challenge wins need 20 seconds between them. Without this step the second win in the
        // list would be refused and gain 0 instead of 200.
        m_Now += std::chrono::seconds(20);
        const int before = Experience();
        Call(report.Function, report.Arguments);
        EXPECT_EQ(Experience() - before, report.Gain) << report.Function << report.Arguments;
    }

    // At the experience of the last level, further reports must not raise the total.
    const int most = ExperienceCurve::GetExperienceToLevel(ExperienceCurve::MaxLevel);
    Prepare({{"Statistics", {{"Experience", most}}}});
    for (const Report& report : reports)
        Call(report.Function, report.Arguments);
    EXPECT_EQ(Experience(), most);
}

TEST_F(ModeResultsTest, RefusesWhatNoMatchCouldReport) {
    // The whole holdings are compared, so a report that is refused but leaves something behind is
    // caught too.
    const Json before = Holdings();
    // Several values lie just past one that another test sends with success: room 11 after 10,
    // difficulty 3 after 2, and 101 kills after 100.
    for (const Report& report : std::vector<Report>{
             {"finishChallenge", {{"challengeNum", 1000}, {"win", true}, {"difficulty", 0}}},
             {"finishChallenge", {{"challengeNum", 1}, {"win", true}, {"difficulty", 3}}},
             {"finishRaid", {{"room", 11}, {"raidNum", 1}}},
             {"finishRaid", {{"room", 1}, {"raidNum", 1000}}},
             {"finishGodFight", {{"fightId", 1000}, {"win", true}}},
             {"finishDraftModeRun", {{"runData", R"({"Wave":21})"}}},
             {"addTowerKills", {{"kills", 101}}},
             {"addTowerKills", {{"kills", -1}}},
         })
        EXPECT_NE(ErrorOf(report.Function, report.Arguments), BackendErrorCode::None) << report.Arguments;
    EXPECT_EQ(Holdings(), before);
}

TEST_F(ModeResultsTest, EndsAClimbOnItsStoredFloorAndKeepsTheBetterRecord) {
    Prepare(
        {{"UserData", {{"tower_cur_floor", "11"}, {"tower_bonuses2", "{}"}}}, {"Statistics", {{"Tower_Floor", 15}}}});
    // The climb goes from the stored floor 11 to 12, and finishing takes its floor from there,
    // since the call carries none.
    Call("incrementTowerFloor2");
    EXPECT_EQ(Call("finishTowerRun3")["floor"], 12);

    Json holdings = Holdings();
    // The old record of 15 beats 12 and stays, while the monthly board had no entry and takes the
    // 12.
    EXPECT_EQ(holdings["Statistics"]["Tower_Floor"], 15);
    EXPECT_EQ(holdings["Statistics"]["Tower_Floor_Monthly"], 12);
    EXPECT_FALSE(holdings["UserData"].contains("tower_bonuses2"));
    // Finishing also resets the climb, so finishing again at once reports floor 1.
    EXPECT_EQ(Call("finishTowerRun3")["floor"], 1);
}

TEST_F(ModeResultsTest, ChallengeWinsCountNoFasterThanChallengesCanBeWon) {
    const Json win{{"challengeNum", 1}, {"win", true}, {"difficulty", 0}};
    EXPECT_EQ(Call("finishChallenge", win)["success"], true);
    // A hundred more wins at the same moment give nothing, and they do not prolong the wait, which
    // still ends 20 seconds after the first win.
    for (int i = 0; i < 100; ++i)
        Call("finishChallenge", win);
    m_Now += std::chrono::seconds(19);
    EXPECT_EQ(Call("finishChallenge", win)["success"], false);
    // A loss is accepted during the wait and does not start a new one, as the win a second later
    // shows.
    EXPECT_EQ(Call("finishChallenge", {{"challengeNum", 1}, {"win", false}, {"difficulty", 0}})["success"], true);
    m_Now += std::chrono::seconds(1);
    EXPECT_EQ(Call("finishChallenge", win)["success"], true);
    // Two wins counted, at 25 each.
    EXPECT_EQ(Experience(), 50);
}

TEST_F(ModeResultsTest, FloorsAndTheirKillsCountNoFasterThanFloorsCanBeWon) {
    // Without time passing, one floor and one batch of 100 kills count out of the 200 sent.
    for (int i = 0; i < 200; ++i) {
        Call("incrementTowerFloor2");
        Call("addTowerKills", {{"kills", 100}});
    }
    m_Now += std::chrono::seconds(9);
    EXPECT_EQ(Call("incrementTowerFloor2")["success"], false);
    m_Now += std::chrono::seconds(1);
    EXPECT_EQ(Call("incrementTowerFloor2")["success"], true);
    EXPECT_EQ(Call("addTowerKills", {{"kills", 3}})["success"], true);

    const Json holdings = Holdings();
    // Two floors counted from the starting floor 1 make 3. The kills are 100 for the first floor
    // and 3 for the second.
    EXPECT_EQ(holdings["UserData"]["tower_cur_floor"], "3");
    EXPECT_EQ(holdings["Statistics"]["Tower_Kills_Weekly"], 103);
}

} // namespace

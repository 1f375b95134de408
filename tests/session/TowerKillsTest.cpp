/*
 * Checks that tower kills which a report could not deliver, or had no room for, stay waiting and
 * reach the server's weekly statistic with later reports, each counted once.
 */
#include "UnreliableServer.h"
#include "modes/tower/TowerOfPower.h"

namespace {

class TowerKillsTest : public UnreliableServerTest {
protected:
    void SetUp() override {
        LogIn([](SceneObject& root) { root.Add<TowerOfPower>(); });
        m_Tower = Find<TowerOfPower>();
    }

    int Reported() { return Stored()["Statistics"].value("Tower_Kills_Weekly", 0); }

    Ref<TowerOfPower> m_Tower;
};

TEST_F(TowerKillsTest, KillsThatAReportCouldNotCarryGoOutWithTheNext) {
    m_Network->IsDown = true;
    m_Tower->AddKills(3);
    WaitSeconds(5);
    m_Network->IsDown = false;
    EXPECT_EQ(Reported(), 0);

    m_Tower->SaveKills();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Reported(), 3);

    // More than one report may carry, which the next floors' reports take on.
    WaitSeconds(11);
    // These add 104 kills, of which 100 arrive at first (3 + 100 = 103); the other 4 follow with
    // the next report, making 107.
    for (const int kills : {0, 101, 3})
        m_Tower->AddKills(kills);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Reported(), 103);
    WaitSeconds(11);
    m_Tower->SaveKills();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Reported(), 107);
    WaitSeconds(11);
    // With nothing left waiting, another save must not count the last kills again.
    m_Tower->SaveKills();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Reported(), 107);
}

} // namespace

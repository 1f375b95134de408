/*
 * Plays floors of the tower through the real screens and checks what is seen and heard when one
 * ends. ClearFloor brings a floor to its won state, and the first two tests then watch how long
 * the banner built by Banner stays up. The third loses a run instead and compares the moment of
 * the defeat sound with the moment the finish screen reports itself shown.
 */
#include "engine/audio/Audio.h"
#include "hud/finish/MatchFinishUI.h"
#include "match/tower/TowerMatchManager.h"
#include "modes/choice/ChoiceUI.h"
#include "support/BattleTest.h"

namespace {

class TowerScreensTest : public BattleScreenTest {
protected:
    // The failed ASSERT in here leaves this helper only, so the calling test goes on to its own
    // checks.
    void ClearFloor(int floor) {
        nlohmann::json account = VeteranAccount();
        account["UserData"]["tower_cur_floor"] = std::to_string(floor);
        LogInWithAllManagers(account);
        TowerMatchManager::LaunchFloor();
        ASSERT_TRUE(StepUntil([] { return Find<TowerMatchManager>() && Match().IsMatchStarted(); }));
        for (const Ref<IEntity>& enemy : Match().GetAliveEntities()) {
            if (enemy->GetTeamID() != 0)
                Kill(*enemy);
        }
        ASSERT_TRUE(StepUntil([&] { return Sees(Banner(floor)); }));
    }

    static std::string Banner(int floor) { return fmt::format("\"Floor {} cleared!\"", floor); }
};

TEST_F(TowerScreensTest, TheFloorClearedBannerStandsUntilTheNextFloorComesIn) {
    ClearFloor(4);
    WaitSeconds(2.26f);
    EXPECT_TRUE(Find<TowerMatchManager>());
    EXPECT_TRUE(Sees(Banner(4)));
}

TEST_F(TowerScreensTest, TheFloorClearedBannerMakesWayForTheBonuses) {
    ClearFloor(3);
    ASSERT_TRUE(StepUntil([] { return Find<ChoiceUI>()->GetOpenCount() > 0; }));
    WaitSeconds(0.3f);
    EXPECT_FALSE(Sees(Banner(3)));
}

TEST_F(TowerScreensTest, ALostRunSoundsItsDefeatBeforeTheRunHasBeenCounted) {
    LogInWithAllManagers();
    TowerMatchManager::LaunchFloor();
    ASSERT_TRUE(StepUntil([] { return Find<TowerMatchManager>() && Match().IsMatchStarted(); }));
    Tracked listener;
    bool isShown = false;
    Find<MatchFinishUI>()->OnShown.Subscribe(&listener, [&] { isShown = true; });
    Kill(Hero());
    // StepUntil stops at the first step on which the clip plays, so isShown tells what had
    // happened by then.
    ASSERT_TRUE(StepUntil([] { return Audio::Output().PlayingClip(AudioChannel::Effects) == "lose"; }));
    EXPECT_FALSE(isShown);
    AwaitResult();
}

} // namespace

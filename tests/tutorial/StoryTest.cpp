#include "engine/platform/Prefs.h"
#include "match/autoplay/MatchAutoPlay.h"
#include "modes/adventure/Adventure.h"
#include "support/BattleTest.h"
#include "tutorial/story/AdventureStory.h"

namespace {

constexpr int kFirstBossStage = 7;

class StoryTest : public BattleTest {
protected:
    void SetUp() override { LogInWithAllManagers(); }

    bool OpensWithAScene(int stageId, Difficulty difficulty = Difficulty::Normal) {
        EnterStage(stageId, difficulty);
        EXPECT_TRUE(StepUntil([] { return Match().IsMatchStarted(); }));
        return Find<Story>()->IsPlaying();
    }
};

TEST_F(StoryTest, EveryLineOfTheAdventureHasItsSpeakerAndItsWords) {
    for (const StoryScenario& scene : StoryScenarios::Get().Adventure) {
        SCOPED_TRACE(scene.LevelNumber);
        ASSERT_TRUE(OpensWithAScene(scene.LevelNumber - 1));
        size_t lines = 0;
        for (; Find<Story>()->IsPlaying(); ++lines)
            Find<Story>()->ShowNextStepClick();
        EXPECT_EQ(lines, scene.Steps.size());
        EXPECT_EQ(Match().PlayState(), MatchPlayState::Free);
    }
}

TEST_F(StoryTest, ASceneIsForNormalOnlyAndCountsAsPlayedOnceBegun) {
    EXPECT_FALSE(OpensWithAScene(kFirstBossStage, Difficulty::Hard));
    EXPECT_TRUE(OpensWithAScene(kFirstBossStage));
    EXPECT_FALSE(OpensWithAScene(kFirstBossStage));
}

TEST_F(StoryTest, AutoPlayWaitsForTheOpeningScene) {
    Prefs::SetInt(MatchAutoPlay::TutorialKey, 1);
    EnterStage(kFirstBossStage - 1);
    AwaitMyTurn();
    Find<MatchAutoPlay>()->RefreshAutoPlayClick();

    ASSERT_TRUE(OpensWithAScene(kFirstBossStage));
    WaitSeconds(2);
    EXPECT_FALSE(Find<MatchAutoPlay>()->IsRunning());
    Find<Story>()->EndScenarioClick();
    EXPECT_TRUE(Find<MatchAutoPlay>()->IsRunning());
}

} // namespace

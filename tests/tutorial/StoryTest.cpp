#include "board/camera/CameraAdjust.h"
#include "board/view/HexMapCreator.h"
#include "engine/platform/Prefs.h"
#include "engine/quick/QuickDisplay.h"
#include "engine/quick/TextItem.h"
#include "engine/world/Camera.h"
#include "entities/contracts/IEntityMovement.h"
#include "match/autoplay/MatchAutoPlay.h"
#include "modes/adventure/Adventure.h"
#include "support/BattleTest.h"
#include "tutorial/story/AdventureStory.h"

#include <QQuickWindow>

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
        Tracked listener;
        size_t shown = 1;
        Find<Story>()->OnShowStep.Subscribe(&listener,
                                            [&](const StoryScenario& playing, const StoryScenarioStep& step) {
                                                EXPECT_EQ(&step, &playing.Steps[shown++]);
                                            });
        size_t lines = 0;
        for (; Find<Story>()->IsPlaying(); ++lines)
            Find<Story>()->ShowNextStepClick();
        EXPECT_EQ(lines, scene.Steps.size());
        EXPECT_EQ(shown, scene.Steps.size());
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

/// A scene as it is seen, in a window of the shape of a wide phone and of a tablet.
class StoryLookTest : public WithBattle<ScreenTest>, public testing::WithParamInterface<QSize> {
protected:
    void SetUp() override {
        GetDriver().Display().Window().resize(GetParam());
        LogInWithAllManagers();
    }

    /// Where the words are drawn, wherever they are on screen and whatever lies over them.
    std::vector<Rect> Shown(const std::string& words) {
        std::vector<Rect> places;
        const QuickDisplay& display = GetDriver().Display();
        std::function<void(const QQuickItem&, qreal)> visit = [&](const QQuickItem& item, qreal opacity) {
            opacity *= item.opacity();
            if (!item.isVisible() || opacity < 0.05)
                return;
            if (const auto* text = qobject_cast<const TextItem*>(&item); text && text->PlainText() == words)
                places.push_back(display.CanvasRectOf(item));
            for (const QQuickItem* child : item.childItems())
                visit(*child, opacity);
        };
        visit(display.Canvas(), 1);
        return places;
    }

    /// Fails when the bubble is not wholly between the bars.
    void ExpectBubbleInView() {
        const QuickDisplay& display = GetDriver().Display();
        const float top = display.Locate("cinematicTop").value().Size.Y;
        const float bottom = display.Locate("cinematicBottom").value().Origin.Y;
        ASSERT_GT(top, 40);
        const Rect bubble = display.Locate("storyBubble").value();
        EXPECT_GE(bubble.Origin.Y, top);
        EXPECT_LE(bubble.Origin.Y + bubble.Size.Y, bottom);
    }
};

// The second region's boss and its minion are put in the top row, nearest the top bar.
TEST_P(StoryLookTest, TheSceneComesCloserWhereTheCameraStandsAndTheViewComesBackAfterwards) {
    constexpr int kSecondBossStage = 15;
    EnterStage(kSecondBossStage);
    HexMapCreator& board = *Find<HexMapCreator>();
    const auto fighters = Match().GetAliveEntities();
    for (const auto& [name, hexId] : {std::pair{"Elder Treant", "5,5"}, {"Snapvine", "2,5"}}) {
        const auto fighter = std::ranges::find_if(fighters, [&](const auto& one) { return one->GetName() == name; });
        ASSERT_NE(fighter, fighters.end()) << name;
        (*fighter)->GetMovement()->TeleportTo(*Ref<Hex>(board.GetHex(hexId)));
    }
    const CameraAdjust& camera = *Find<CameraAdjust>();
    ASSERT_TRUE(StepUntil([] { return Find<Story>()->IsPlaying(); }));
    WaitSeconds(2);
    for (const std::string speaker : {"Elder Treant", "Rowan", "Elder Treant"}) {
        ASSERT_TRUE(Find<Story>()->IsPlaying());
        ExpectBubbleInView();
        EXPECT_FLOAT_EQ(Camera::Main().GetOrthographicSize(), camera.InitializedOrtoSize() * 0.9f) << speaker;
        EXPECT_EQ(Camera::Main().Position, camera.GetFittedPosition()) << speaker;
        Drive("tap storyNext\nwait 0.5");
    }

    AwaitMyTurn();
    WaitSeconds(2);
    EXPECT_EQ(Camera::Main().Position, camera.GetFittedPosition());
    EXPECT_FLOAT_EQ(Camera::Main().Zoom, camera.GetFittedZoom());
    for (const std::string name : {"Elder Treant", "Snapvine"}) {
        ASSERT_EQ(Shown(name).size(), 1) << name << " has no name in the running match";
        EXPECT_GE(Shown(name).front().Origin.Y, 0) << name;
    }
}

TEST_P(StoryLookTest, EveryLineOfTheAdventureIsSpokenInSight) {
    for (const StoryScenario& scene : StoryScenarios::Get().Adventure) {
        SCOPED_TRACE(scene.LevelNumber);
        EnterStage(scene.LevelNumber - 1);
        ASSERT_TRUE(StepUntil([] { return Find<Story>()->IsPlaying(); }));
        WaitSeconds(1);
        while (Find<Story>()->IsPlaying()) {
            ExpectBubbleInView();
            Drive("tap storyNext\nwait 0.5");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, StoryLookTest, testing::Values(QSize(1280, 640), QSize(1024, 768)),
                         [](const auto& info) {
                             return fmt::format("{}x{}", info.param.width(), info.param.height());
                         });

} // namespace

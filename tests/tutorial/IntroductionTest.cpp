#include "board/layouts/GameMaps.h"
#include "board/taps/HexTap.h"
#include "board/view/HexComponent.h"
#include "board/view/HexMapCreator.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/platform/Prefs.h"
#include "engine/quick/QuickDisplay.h"
#include "engine/ui/Display.h"
#include "engine/world/Camera.h"
#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityHitpoints.h"
#include "foundation/transitions/UITransition.h"
#include "hud/sound/MatchAudio.h"
#include "match/referee/MatchState.h"
#include "session/startup/SceneNames.h"
#include "support/AdventureAccounts.h"
#include "support/Pictures.h"
#include "support/SessionTest.h"
#include "tutorial/TutorialProgress.h"
#include "tutorial/introduction/TutorialManager.h"
#include "tutorial/introduction/TutorialScenarioUI.h"
#include "tutorial/story/Story.h"

#include <QQuickItem>

namespace {

class IntroductionTest : public SessionScreenTest {
protected:
    void SetUp() override { LogInWithAllManagers(Adventurer("")); }

    void Enter() {
        Scenes::Load(SceneNames::Introduction);
        Drive("until scene Game_Introduction\nwait 0.5");
    }

    static const std::string& MapName() { return Find<HexMapCreator>()->GetMapData().Name; }
};

TEST_F(IntroductionTest, NoStrayTapKeepsItFromItsEnd) {
    Enter();
    const auto tapIfThere = [&](const std::string& target) {
        if (const std::optional<Vec2> point = GetDriver().Find(target))
            GetDriver().Tap(*point);
    };
    const std::vector<std::string> targets = {"skill2",  "skill74", "endTurn", "hex 0,2", "hex 2,1",
                                              "hex 3,2", "hex 4,2", "hex 5,3", "hex 6,2", "storyNext"};
    for (int taps = 0; taps < 3000 && !TutorialProgress::IsIntroductionDone(); ++taps) {
        tapIfThere(Looks().Pick(targets));
        Step(3);
    }
    ASSERT_TRUE(TutorialProgress::IsIntroductionDone());
    EXPECT_EQ(Audio::Output().PlayingClip(AudioChannel::Effects), MatchAudio::kVictoryMusic);
    EXPECT_EQ(Prefs::GetInt(TutorialManager::CurScenario), 0);
    Drive("until scene MainMenu");
}

TEST_F(IntroductionTest, LeavingKeepsTheScenarioAndTheHelpPanelResumesIt) {
    Enter();
    Drive("follow until \"Step on the rune\"\nback\ntap leaveMatch\nuntil scene MainMenu");
    EXPECT_TRUE(TutorialProgress::IsIntroductionDone());

    Drive("tap howToPlay\ntap playIntroduction\nuntil \"Step on the rune\"");
    Drive("follow until \"always my turn\"\nwait 1");
    EXPECT_FALSE(Audio::Output().IsPlaying(AudioChannel::Music)) << "nothing celebrates the hero's fall";
    Drive("follow until howToPlay");
    EXPECT_EQ(Prefs::GetInt(TutorialManager::CurScenario), 0);
}

TEST_F(IntroductionTest, TheNextLessonIsLaidOutWithoutCoveringTheScreen) {
    Enter();
    Tracked listener;
    int lessonsEnded = 0;
    int lessonsStarted = 0;
    std::vector<int> startedAtEachEnd;
    bool isFinished = false;
    std::vector<int> fades;
    const Ref<TutorialManager> tutorial = Find<TutorialManager>();
    const auto countEnd = [&](TutorialScenario& scenario) {
        scenario.OnScenarioEnded.Subscribe(&listener, [&] {
            ++lessonsEnded;
            startedAtEachEnd.push_back(lessonsStarted);
        });
    };
    countEnd(*Find<TutorialScenario>());
    tutorial->OnScenarioStarted.Subscribe(&listener, [&](TutorialScenario& scenario) {
        ++lessonsStarted;
        countEnd(scenario);
    });
    tutorial->OnTutorialFinished.Subscribe(&listener, [&] { isFinished = true; });
    Find<UITransition>()->OnTransitionFinished.Subscribe(&listener, [&](int id) {
        if (lessonsEnded > 0 && !isFinished)
            fades.push_back(id);
    });
    Drive("follow until howToPlay");
    EXPECT_GE(lessonsEnded, 2);
    EXPECT_THAT(fades, testing::IsEmpty());
    // The next lesson is laid out as the last one ends, not after a pause.
    EXPECT_THAT(startedAtEachEnd, testing::ElementsAre(1, 1));
}

TEST_F(IntroductionTest, TheBattleBarShowsTheNextLessonsNumbersAsItsBoardIsLaid) {
    Enter();
    Tracked listener;
    bool isLaid = false;
    Find<TutorialManager>()->OnScenarioStarted.Subscribe(&listener, [&](TutorialScenario&) { isLaid = true; });
    Drive("follow until \"Finish him off!\"\nfollow 1");
    for (int frame = 0; frame < 600 && !isLaid; ++frame)
        Step();
    ASSERT_TRUE(isLaid);
    Step(2);
    // The last fall of the previous board still holds round 1 back.
    ASSERT_NE(Find<MatchState>()->Round(), MatchState::FIRST_ROUND);
    const Ref<IEntity> hero = Find<MatchState>()->GetAliveEntities().front();
    EXPECT_TRUE(Sees("\"Round: 1\""));
    EXPECT_FALSE(Sees("\"Round: 2\""));
    EXPECT_TRUE(Sees("\"" + std::to_string(hero->GetHitpoints()->GetCurrent()) + "\""));
}

TEST_F(IntroductionTest, OnATileTheFingerTapsBelowItsCentre) {
    Enter();
    Drive("follow until \"Step on the rune\"\nwait 1");
    const Rect tip = Engine::Current().Display()->Locate("finger").value();
    const Hex& rune = *Find<HexMapCreator>()->GetHex("3,2");
    const Vec2 expected = Camera::Main().WorldToScreen(Find<HexMapCreator>()->GetPosition(rune) - Vec2{0, 0.9f});
    EXPECT_NEAR(tip.Centre().X, expected.X, 1.5f);
    EXPECT_NEAR(tip.Centre().Y, expected.Y, 1.5f);
}

TEST_F(IntroductionTest, AReplayWithoutItsScenesStillEndsAndAnUnknownScenarioIsTheFirst) {
    for (const StoryScenario& scene : StoryScenarios::Get().Introduction)
        scene.Complete();
    Prefs::SetInt(TutorialManager::CurScenario, 99);
    Tracked listener;
    std::vector<std::string> boards;
    Scenes::OnLoaded().Subscribe(&listener, [&] {
        Scenes::OnLoaded().Unsubscribe(&listener);
        Find<HexMapCreator>()->OnHexMapCreated.Subscribe(&listener, [&] { boards.push_back(MapName()); });
    });
    Enter();
    // The base board is laid first, and the scenario lays its own over it.
    EXPECT_THAT(boards, testing::ElementsAre(GameConfigurations::DefaultMapName));
    EXPECT_EQ(MapName(), TutorialScript::Get().Scenarios.front().MapName);
    EXPECT_FALSE(Find<Story>()->IsPlaying());
    Drive("follow until howToPlay");
}

TEST_F(IntroductionTest, ALaterLessonTakenUpAgainStartsNoMatchButItsBoardComesUp) {
    Prefs::SetInt(TutorialManager::CurScenario, 1);
    StoryScenarios::Get().Introduction.front().Complete();
    Tracked listener;
    int starts = 0;
    Scenes::OnLoaded().Subscribe(&listener, [&] {
        Find<MatchState>()->OnBeforeMatchStarted.Subscribe(&listener, [&] { ++starts; });
        Find<MatchState>()->OnMatchStarted.Subscribe(&listener, [&] { ++starts; });
    });
    Enter();
    Drive("until \"Step on the rune\"");
    EXPECT_EQ(MapName(), TutorialScript::Get().Scenarios[1].MapName);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(Find<MatchState>()->Round(), MatchState::FIRST_ROUND);
    Drive("until \"Round: 1\"\nuntil tileGuide");
}

TEST_F(IntroductionTest, OnceTheHeroHasSteppedTheTilesAnswerTapsAgain) {
    Enter();
    Tracked listener;
    std::vector<std::string> tapped;
    Find<HexTap>()->OnHexTapped.Subscribe(
        &listener, [&](SceneObject& tile) { tapped.push_back(tile.Get<HexComponent>()->GetHex().GetID()); });
    Drive("follow until \"Tap the tile\"\ntap hex 2,1\nfollow 1\nuntil \"Now choose\"\ntap hex 2,1");
    EXPECT_THAT(tapped, testing::ElementsAre("3,2", "2,1"));
}

TEST_F(IntroductionTest, ATaskTypesItsWordsAndTheLaunchHandlerStopsThemWhereTheyStand) {
    Enter();
    Drive("until storySkip\ntap storySkip\nuntil \"Tap the tile\"");
    const QQuickItem* words = FindItem(GetDriver().Display().Canvas(), "taskWords");
    ASSERT_TRUE(words);
    const auto shown = [words] { return words->property("visibleCharacters").toInt(); };
    EXPECT_GE(shown(), 0) << "still typing";
    Step();
    const int typed = shown();
    Step();
    EXPECT_EQ(shown(), typed + 1) << "a letter a frame";

    Find<TutorialScenarioUI>()->LaunchScenarioClick();
    Step();
    const int stopped = shown();
    Step(3);
    EXPECT_EQ(shown(), stopped) << "no further letters";
    EXPECT_GE(stopped, typed + 1) << "and none taken back";
    Drive("tap hex 3,2\nuntil \"Now choose\"");
    EXPECT_GE(shown(), 0) << "the next task types its own";
}

TEST_F(IntroductionTest, ALessonStartedAgainIsLaidAfreshAndNoneFollowsTheLast) {
    Enter();
    Drive("follow until \"Now choose\"");
    const Ref<TutorialManager> tutorial = Find<TutorialManager>();
    tutorial->StartScenarioClick();
    Drive("until \"Tap the tile\"");
    const TutorialScenarioData& first = TutorialScript::Get().Scenarios.front();
    const MatchState& match = *Find<MatchState>();
    EXPECT_EQ(match.GetAliveEntities().size(), first.Entities.size() + 1);
    EXPECT_EQ(match.GetMyAlivePlayerEntity()->GetHexId(), first.Player.SpawnHexID);

    Tracked listener;
    int started = 0;
    tutorial->OnScenarioStarted.Subscribe(&listener, [&] { ++started; });
    // Once the last is over, the same control leads out rather than into another.
    tutorial->OnTutorialFinished.Subscribe(&listener, [&] { tutorial->StartScenarioClick(); });
    Drive("follow until howToPlay");
    EXPECT_EQ(started, std::ssize(TutorialScript::Get().Scenarios) - 1);
    EXPECT_TRUE(TutorialProgress::IsIntroductionDone());
}

TEST_F(IntroductionTest, TheExitPanelWaitsForASceneToEnd) {
    Enter();
    Drive("until storyNext\nback\nwait 0.5");
    EXPECT_FALSE(Sees("leaveMatch"));
    Drive("tap storySkip\nback\nuntil leaveMatch");
    EXPECT_EQ(Find<MatchState>()->PlayState(), MatchPlayState::Free);
}

} // namespace

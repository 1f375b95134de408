/*
 * Carries a test's engine from its start to the last check for errors. `Restart` builds either a
 * bare engine or a driven game with a display, and the scene and waiting helpers advance it
 * through `Step`. Reading and driving the screen go through the driver, so those helpers need the
 * variant with a display.
 */
#include "support/GameTest.h"

#include "drive/Reach.h"
#include "engine/core/Log.h"
#include "engine/quick/QuickDisplay.h"
#include "engine/text/Text.h"
#include "support/Pictures.h"

#include <QQuickItem>

GameTest::GameTest(bool hasDisplay) : m_HasDisplay(hasDisplay) {
    // Drops errors from before this test, which the destructor would otherwise blame on it.
    Log::TakeErrors();
    Restart();
}

GameTest::~GameTest() {
    // The game is taken down before the check, so errors logged while it shuts down count too.
    m_Driven.reset();
    m_Engine.reset();
    EXPECT_THAT(Log::TakeErrors(), testing::IsEmpty());
}

void GameTest::LoadScene(SceneRecipe recipe, std::string name) {
    Scenes::Load(std::move(name), std::move(recipe));
    Step(2);
}

void GameTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame)
        Engine::Current().Step();
}

void GameTest::WaitSeconds(float seconds) {
    Step(static_cast<int>(std::lround(seconds * Time::kFramesPerSecond)));
}

bool GameTest::StepUntil(const std::function<bool()>& condition, float seconds) {
    const double deadline = Time::RealNow() + seconds;
    while (!condition() && Time::RealNow() < deadline)
        Step();
    // Asked once more, so a condition that the last step fulfils still counts.
    return condition();
}

void GameTest::Restart() {
    constexpr uint64_t kSeed = 1;
    // `emplace` destroys the present game before it builds the next, while the data folder, a
    // separate member, stays.
    if (m_HasDisplay)
        m_Driven.emplace(LaunchOptions{.DataFolder = DataFolder(), .Seed = kSeed});
    else
        m_Engine.emplace(EngineOptions{DataFolder(), kSeed, true, kSteppedWallClockStart});
}

std::vector<std::string> GameTest::ReadWithin(const std::string& widget) {
    const std::optional<Rect> bounds = GetDriver().Display().Locate(widget);
    std::vector<std::string> texts;
    if (!bounds)
        return texts;
    for (const Reach::Widget& shown : Reach(GetDriver().Display().Canvas()).All()) {
        const Vec2 inside = shown.Point - bounds->Origin;
        if (!shown.Text.empty() && inside.X >= 0 && inside.Y >= 0 && inside.X < bounds->Size.X &&
            inside.Y < bounds->Size.Y)
            texts.push_back(shown.Text);
    }
    return texts;
}

void GameTest::Drive(std::string_view script) {
    for (const std::string& line : Text::Split(script, '\n')) {
        try {
            GetDriver().Run(line);
        } catch (const DriveFailure& failure) {
            throw DriveFailure(Text::Trim(line) + ": " + failure.what());
        }
    }
}

double GameTest::ScrolledShare(const std::string& name) {
    const QQuickItem* list = FindItem(GetDriver().Display().Canvas(), QString::fromStdString(name));
    if (!list)
        throw std::runtime_error("no list " + name);
    // With 500 of content in a list 200 high the range is 300, so being scrolled by 150 gives 0.5.
    // A list that fits whole has no range and gives 0.
    const double range = list->property("contentHeight").toDouble() - list->height();
    const double scrolled = list->property("contentY").toDouble() - list->property("originY").toDouble();
    return range > 0 ? scrolled / range : 0;
}

void ScreenTest::EnterMenuPastTheOffer() {
    Drive("until scene MainMenu\nwait 0.1\ndecline");
}

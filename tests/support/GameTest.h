#pragma once

#include "drive/DrivenGame.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scenes.h"

#include <gmock/gmock.h>

/// A fresh, stepped engine with no display, for testing rules. An error that is logged and not taken fails the test.
class GameTest : public testing::Test {
protected:
    GameTest() : GameTest(false) {}
    explicit GameTest(bool hasDisplay);
    ~GameTest() override;

    /// Replaces the scene and steps until its components have started.
    void LoadScene(SceneRecipe recipe, std::string name = "Test");
    void Step(int frames = 1);
    void WaitSeconds(float seconds);
    /// False when `condition` does not come to hold within `seconds` of game time.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float seconds = 60);
    /// Ends the run and starts another on the same data folder.
    void Restart();

    const std::filesystem::path& DataFolder() const { return m_Data.Path(); }
    Driver& GetDriver() { return m_Driven.value().GetDriver(); }

    /// With a display: runs each line, and throws at the first that fails.
    void Drive(std::string_view script);
    /// Whether a widget's name or a "text" is on screen, enabled and not covered.
    bool Sees(const std::string& target) { return GetDriver().Find(target).has_value(); }
    /// The texts that the player reads inside a shown widget's bounds, front to back; none while it is hidden.
    std::vector<std::string> ReadWithin(const std::string& widget);
    /// How far a scrolling list or grid of that name is scrolled, from 0 at its start to 1 at its end.
    double ScrolledShare(const std::string& name);

private:
    bool m_HasDisplay;
    Files::TemporaryFolder m_Data;
    std::optional<Engine> m_Engine;
    std::optional<DrivenGame> m_Driven;
};

/// A `GameTest` with real views, played by the commands of hexbound-drive.
class ScreenTest : public GameTest {
protected:
    ScreenTest() : GameTest(true) {}

    /// Waits for the main menu and closes the offer that greets a launch there, when one has opened over it.
    void EnterMenuPastTheOffer();
};

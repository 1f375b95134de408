#pragma once

/// How far the player has come in the tutorials of the main menu.
class MainMenuTutorials {
public:
    /// A player with more skills than this is past the skill tutorial, done or not.
    static constexpr int kTutorialSkillCount = 5;

    static bool HasTooManySkills();
    static bool IsSkillTutorialDone();
};

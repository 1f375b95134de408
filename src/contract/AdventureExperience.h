#pragma once

#include <array>

/// How an adventure match ended, as it is reported, and the experience that is due for it.
struct AdventureOutcome {
    static constexpr int ExperiencePerLevel = 5;
    /// For reaching the first, second and third star.
    static constexpr std::array<int, 3> EXPERIENCE_STARS{50, 75, 100};

    int OldStars = 0;
    /// None after a loss; a draw keeps its stars without being a win.
    int NewStars = 0;
    int LevelNumber = 1;
    bool Win = false;

    constexpr int GetExperience(bool isMember) const {
        int experience = LevelNumber * ExperiencePerLevel;
        for (int star = OldStars; star < NewStars; ++star)
            experience += EXPERIENCE_STARS.at(star);
        if (!Win && NewStars == 0)
            experience /= 10;
        return isMember ? experience * 2 : experience;
    }
};

#pragma once

/// Where the player stood before a gain of experience, and the gain.
struct LevelData {
    int CurrentLevel = 1;
    int CurrentExperience = 0;
    int ExperienceGained = 0;
};

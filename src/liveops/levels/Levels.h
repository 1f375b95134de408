#pragma once

#include "contract/ExperienceCurve.h"
#include "engine/scene/Component.h"
#include "liveops/levels/LevelData.h"

struct CombinedInfo;

/// The player's experience, as the backend's statistic has it, and the level that follows from it.
class Levels : public Component {
public:
    static constexpr int MaxLevel = ExperienceCurve::MaxLevel;

    int Experience = 0;

    /// With the new total.
    Event<int> OnExperienceUpdated;
    /// With the amount just added.
    Event<int> OnExperienceIncreased;

    static int GetExperienceToLevel(int level) { return ExperienceCurve::GetExperienceToLevel(level); }
    static int GetLevel(int experience) { return ExperienceCurve::GetLevel(experience); }
    static bool IsMaxLevel(int experience) { return ExperienceCurve::IsMaxLevel(experience); }

    int GetLevel() const { return GetLevel(Experience); }
    bool IsMaxLevel() const { return IsMaxLevel(Experience); }
    /// Where the current level began.
    int GetExperienceToLevel() const { return GetExperienceToLevel(GetLevel()); }
    int GetNextLevelExperience() const { return GetExperienceToLevel(GetLevel() + 1); }
    std::string GetLevelInfoString() const;
    LevelData GetCurrentLevelData() const { return {GetLevel(), Experience}; }

    /// Leave `save` off for a gain that the server makes by itself, as it does for every match.
    void AddExperience(int amount, bool save);
    /// Mirrors what the server gives for a match, which is nothing at the last level. Answers the gain.
    int AddMatchExperience(int amount);

private:
    void OnCreate() override;
    void OnAuthenticated(const CombinedInfo& info);
};

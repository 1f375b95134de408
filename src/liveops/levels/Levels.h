#pragma once

#include "contract/ExperienceCurve.h"
#include "engine/scene/Component.h"
#include "liveops/levels/LevelData.h"
#include "liveops/levels/TrophyReward.h"

struct CombinedInfo;

/// The player's experience, as the backend's statistic has it, the level that follows from it, and the rewards that
/// the levels give.
class Levels : public Component {
public:
    static constexpr int MaxLevel = ExperienceCurve::MaxLevel;

    int Experience = 0;
    /// The free and the premium row of the level-reward track, from level 2 on.
    std::vector<TrophyReward> Rewards;
    std::vector<TrophyReward> RewardsPremium;

    /// With the new total.
    Event<int> OnExperienceUpdated;
    /// With the amount just added.
    Event<int> OnExperienceIncreased;
    Event<const TrophyReward&> OnRewardClaimed;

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

    /// Null for a level that the row does not reach.
    const TrophyReward* GetRewardByLevel(int level, bool premium) const;
    bool CanBeClaimed(const TrophyReward& reward) const;
    /// In either row.
    bool HasClaimableReward(int fromLevel = 1, int toLevel = MaxLevel) const;
    /// The player's own level when nothing of that row waits.
    int GetLowestClaimable(bool premium) const;
    /// Grants the reward if the backend accepts the claim, which `onResult` then learns.
    void ClaimReward(const TrophyReward& reward, Callback<const TrophyReward&, bool> onResult);

private:
    void OnCreate() override;
    void OnAuthenticated(const CombinedInfo& info);
    void LoadRewards(const CombinedInfo& info, bool premium);
    std::optional<int> FindClaimable(bool premium, int fromLevel, int toLevel) const;
};

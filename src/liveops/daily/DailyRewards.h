#pragma once

#include "engine/scene/Component.h"
#include "rewards/obtainables/Obtainable.h"

struct CombinedInfo;
struct TimedContentResetResult;

/// The ladder of login rewards, climbed one day at a time. Days count from 1.
class DailyRewards : public Component {
public:
    /// The days of this cycle that have been claimed.
    int ClaimedRewardsStreak = 0;
    bool IsClaimedToday = false;
    /// As the last reset answer told.
    bool DayPassed = false;
    bool MultipleDaysPassed = false;

    /// After each reset answer, with true when it broke the streak, and after each claim, with true when the ladder
    /// started over.
    Event<bool> OnRewardStateChanged;

    int GetTotalDaysCount() const { return static_cast<int>(m_Rewards.size()); }
    /// The first day's for a day off the ladder.
    const Obtainable& GetReward(int day) const;
    bool IsClaimed(int day) const { return ClaimedRewardsStreak >= day; }
    bool IsClaimable(int day) const { return HasReward() && day == ClaimedRewardsStreak + 1; }
    /// Today's place on the ladder, claimed or not.
    int GetClaimableDay() const { return ClaimedRewardsStreak + (IsClaimedToday ? 0 : 1); }
    bool HasReward() const { return !IsClaimedToday; }

    /// Claims today's reward, if there is one. `onAnswer` learns whether the backend agreed and it was granted.
    void GiveReward(Callback<bool> onAnswer = {});

private:
    void OnCreate() override;
    void Load(const CombinedInfo& info);
    void OnReset(const TimedContentResetResult& result);
    void SetClaimed();

    Obtainables m_Rewards;
};

#pragma once

#include "engine/scene/Component.h"
#include "rewards/obtainables/Obtainable.h"

struct CombinedInfo;

/// The gold that piles up, a stack at a time, while the game runs.
class IdleRewards : public Component {
public:
    static constexpr int UpdateIntervalSeconds = 120;
    static constexpr int MaxStacks = 30;

    Event<> OnRewardsUpdated;
    Event<> OnClaimed;

    int GetStacks() const { return m_Stacks; }
    bool HasUnclaimedRewards() const { return m_Stacks > 0; }
    /// What so many stacks are worth.
    static Obtainable GetReward(int stacks);
    /// Credits the stacks that wait, if there are any, and saves the empty pile.
    void ClaimRewards();

private:
    void OnCreate() override;
    void OnAuthenticated(const CombinedInfo& info);
    void OnSceneLoaded(const std::string& scene);
    Routine Accrue();
    void Save();

    int m_Stacks = 0;
    int m_IntervalsWithoutSave = 0;
    RoutineHandle m_Timer;
};

#pragma once

#include "contract/rewards/RewardGrants.h"
#include "engine/scene/Component.h"
#include "rewards/obtainables/KeptHoldings.h"

/// The player's energy: the entry cost of adventure stages, which the backend recharges over time.
class GameEnergy : public Component, public IHoldings {
public:
    Held Keep() override;
    static constexpr float RechargeInterval = 60;
    /// What a full recharge adds, whatever the backend's maximum.
    static constexpr int DefaultMaxEnergy = RewardGrants::kFullRecharge;

    int CurrentEnergy = 0;
    int MaxRechargeEnergy = 0;
    /// With the new balance.
    Event<int> OnEnergyUpdated;
    /// With the amount spent.
    Event<int> OnEnergyConsumed;

    /// May pass the maximum.
    void AddEnergy(int amount, bool save);
    /// A full recharge; may pass the maximum too.
    void RechargeMax(bool save);
    /// Always saved, and never refused: the balance stops at 0.
    void SubtractEnergy(int amount);

private:
    void OnCreate() override;
    void OnAuthenticated();
    void UpdateEnergyRecharge();

    RoutineHandle m_Recharge;
};

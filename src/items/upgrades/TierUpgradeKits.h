#pragma once

#include "engine/scene/Component.h"
#include "rewards/obtainables/KeptHoldings.h"

struct CombinedInfo;

/// The kits that raise a Heroic item of a tier set by one tier.
class TierUpgradeKits : public Component, public IHoldings {
public:
    Held Keep() override;
    static constexpr const char* kSprite = "rewards/upgrade-kit";

    Event<int> OnKitsUpdated;

    static std::string GetName() { return "Upgrade kit"; }
    static std::string GetDescription(int value);

    int CurrentKits() const { return m_Kits; }
    void AddKits(int amount, bool save);
    /// Mirrors what the server has already taken.
    void SubtractKitsLocal(int amount);

private:
    void OnCreate() override;
    void OnAuthenticated(const CombinedInfo& info);
    void SetKits(int kits);

    int m_Kits = 0;
};

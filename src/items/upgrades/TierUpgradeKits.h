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
    /// Never below none; `save` takes them on the server too.
    void SubtractKits(int amount, bool save);

private:
    void OnCreate() override;
    void OnAuthenticated(const CombinedInfo& info);
    void SetKits(int kits);
    void SaveBackend(int amount, bool add);

    int m_Kits = 0;
};

#pragma once

#include "session/gateway/BackendAPI.h"

/// The counted calls that add, remove and upgrade the player's wearables and companions.
class BackendInventoryAPI : public Component {
public:
    /// Gets no items when the call is refused.
    void AddItems(const std::vector<std::string>& itemIds, Callback<const GrantedItems&> onGranted);
    void RemoveItems(const std::vector<std::string>& itemInstanceIds);

    // Each takes the value before the upgrade, and reports whether the server made it.
    void UpgradeItemRarity(const std::string& itemInstanceId, int rarity, Callback<bool> onAnswer);
    void UpgradeItemTier(const std::string& itemInstanceId, int currentTier, Callback<bool> onAnswer);
    void UpgradeCompanionLevel(const std::string& itemInstanceId, int currentLevel, int rarity,
                               Callback<bool> onAnswer);

private:
    void OnCreate() override { m_BackendAPI = Find<BackendAPI>(); }

    Ref<BackendAPI> m_BackendAPI;
};

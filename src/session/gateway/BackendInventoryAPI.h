#pragma once

#include "session/gateway/BackendAPI.h"

#include <memory>

class WearableItemData;

/// The counted calls that add, remove and upgrade the player's wearables and companions.
class BackendInventoryAPI : public Component {
public:
    /// Gets no items when the call is refused.
    void AddItems(const std::vector<std::string>& itemIds, Callback<const GrantedItems&> onGranted);
    void RemoveItems(const std::vector<std::string>& itemInstanceIds);

    // Each reports whether the server made the step. A wearable's instance id, rarity and tier are read when the
    // request goes out, after its wait; the outbox keeps those of the call for a later run.
    void UpgradeItemRarity(std::shared_ptr<const WearableItemData> item, Callback<bool> onAnswer);
    void UpgradeItemTier(std::shared_ptr<const WearableItemData> item, Callback<bool> onAnswer);
    /// Takes the values before the upgrade.
    void UpgradeCompanionLevel(const std::string& itemInstanceId, int currentLevel, int rarity,
                               Callback<bool> onAnswer);

private:
    void OnCreate() override { m_BackendAPI = Find<BackendAPI>(); }

    Ref<BackendAPI> m_BackendAPI;
};

#pragma once

#include "session/gateway/BackendAPI.h"

/// The counted calls that add, remove and upgrade the player's wearables and companions.
class BackendInventoryAPI : public Component {
public:
    /// Gets no items when the call is refused.
    void AddItems(const std::vector<std::string>& itemIds, Callback<const GrantedItems&> onGranted);
    void RemoveItems(const std::vector<std::string>& itemInstanceIds);

    // Each takes the value before the upgrade, and reports whether the server made it. The item's instance id and
    // value are taken at the call rather than when the request goes out: the call is written to the outbox as it is
    // made, and a record read only at sending would be lost with the process if it ended first. The upgraders wait for
    // every pending call before calling, so an id that addItems has still to give is there by then.
    void UpgradeItemRarity(const std::string& itemInstanceId, int rarity, Callback<bool> onAnswer);
    void UpgradeItemTier(const std::string& itemInstanceId, int currentTier, Callback<bool> onAnswer);
    void UpgradeCompanionLevel(const std::string& itemInstanceId, int currentLevel, int rarity,
                               Callback<bool> onAnswer);

private:
    void OnCreate() override { m_BackendAPI = Find<BackendAPI>(); }

    Ref<BackendAPI> m_BackendAPI;
};

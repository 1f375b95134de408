/*
 * Turns changes to the player's items into counted calls on the gateway. Upgrades pass their
 * answer through `ReadingSuccess` to reach the caller as a bool; those of wearables also hand over
 * a function that builds the arguments at sending.
 */
#include "session/gateway/BackendInventoryAPI.h"

#include "contract/BackendFunctions.h"
#include "items/model/WearableItemData.h"

#include <nlohmann/json.hpp>

void BackendInventoryAPI::AddItems(const std::vector<std::string>& itemIds, Callback<const GrantedItems&> onGranted) {
    // An answer without a result, or with one that does not fit the record, becomes an empty
    // `GrantedItems`, so the caller hears back either way.
    const auto report = [onGranted](const CloudAnswer& answer) {
        onGranted(answer.As<GrantedItems>().value_or(GrantedItems()));
    };
    m_BackendAPI->CallWithEffectShown(BackendFunctions::AddItems, {{"itemIds", itemIds}}, {this, report});
}

void BackendInventoryAPI::RemoveItems(const std::vector<std::string>& itemInstanceIds) {
    m_BackendAPI->Call(BackendFunctions::RemoveItems, {{"itemInstanceIds", itemInstanceIds}});
}

void BackendInventoryAPI::UpgradeItemRarity(std::shared_ptr<const WearableItemData> item, Callback<bool> onAnswer) {
    // Holds the item itself, not its values, which keeps it alive through the wait: a rarity that
    // goes from 2 to 3 before sending goes out as 3.
    const auto arguments = [item] {
        return CallRecord{{"itemInstanceId", item->ItemInstanceId}, {"rarity", static_cast<int>(item->Rarity)}};
    };
    m_BackendAPI->CallWithArgumentsAtSending(BackendFunctions::UpgradeItem, arguments,
                                             m_BackendAPI->ReadingSuccess(std::move(onAnswer)));
}

void BackendInventoryAPI::UpgradeItemTier(std::shared_ptr<const WearableItemData> item, Callback<bool> onAnswer) {
    const auto arguments = [item] {
        return CallRecord{{"itemInstanceId", item->ItemInstanceId}, {"currentTier", item->Tier}};
    };
    m_BackendAPI->CallWithArgumentsAtSending(BackendFunctions::UpgradeItemTier, arguments,
                                             m_BackendAPI->ReadingSuccess(std::move(onAnswer)));
}

void BackendInventoryAPI::UpgradeCompanionLevel(const std::string& itemInstanceId, int currentLevel, int rarity,
                                                Callback<bool> onAnswer) {
    // These values are fixed now: called with level 4, it sends 4 even if the companion has
    // reached 5 by then.
    m_BackendAPI->Call(BackendFunctions::UpgradeCompanionLevel,
                       {{"itemInstanceId", itemInstanceId}, {"currentLevel", currentLevel}, {"rarity", rarity}},
                       m_BackendAPI->ReadingSuccess(std::move(onAnswer)));
}

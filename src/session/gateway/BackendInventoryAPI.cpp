#include "session/gateway/BackendInventoryAPI.h"

#include "contract/BackendFunctions.h"

#include <nlohmann/json.hpp>

void BackendInventoryAPI::AddItems(const std::vector<std::string>& itemIds, Callback<const GrantedItems&> onGranted) {
    const auto report = [onGranted](const CloudAnswer& answer) {
        onGranted(answer.As<GrantedItems>().value_or(GrantedItems()));
    };
    m_BackendAPI->CallWithEffectShown(BackendFunctions::AddItems, {{"itemIds", itemIds}}, {this, report});
}

void BackendInventoryAPI::RemoveItems(const std::vector<std::string>& itemInstanceIds) {
    m_BackendAPI->Call(BackendFunctions::RemoveItems, {{"itemInstanceIds", itemInstanceIds}});
}

void BackendInventoryAPI::UpgradeItemRarity(const std::string& itemInstanceId, int rarity, Callback<bool> onAnswer) {
    m_BackendAPI->Call(BackendFunctions::UpgradeItem, {{"itemInstanceId", itemInstanceId}, {"rarity", rarity}},
                       m_BackendAPI->ReadingSuccess(std::move(onAnswer)));
}

void BackendInventoryAPI::UpgradeItemTier(const std::string& itemInstanceId, int currentTier, Callback<bool> onAnswer) {
    m_BackendAPI->Call(BackendFunctions::UpgradeItemTier,
                       {{"itemInstanceId", itemInstanceId}, {"currentTier", currentTier}},
                       m_BackendAPI->ReadingSuccess(std::move(onAnswer)));
}

void BackendInventoryAPI::UpgradeCompanionLevel(const std::string& itemInstanceId, int currentLevel, int rarity,
                                                Callback<bool> onAnswer) {
    m_BackendAPI->Call(BackendFunctions::UpgradeCompanionLevel,
                       {{"itemInstanceId", itemInstanceId}, {"currentLevel", currentLevel}, {"rarity", rarity}},
                       m_BackendAPI->ReadingSuccess(std::move(onAnswer)));
}

#pragma once

#include "engine/scene/Component.h"
#include "items/model/WearableItem.h"

/// The wearable kinds of this session: the designers' kinds with the names, stats and prices of the backend's catalog.
class WearableItems : public Component {
public:
    WearableItems();

    const std::vector<WearableItem>& GetAll() const { return m_AllItems; }
    const WearableItem* GetItem(std::string_view id) const;
    const WearableItem* GetItem(int id) const;
    /// What a chest may still give of that rarity, besides what it has rolled already.
    std::vector<const WearableItem*> GetChestRewards(Rarity rarity, const Obtainables& rolledRewards) const;

private:
    void OnCreate() override;
    void OnAuthenticated();

    std::vector<WearableItem> m_AllItems;
};

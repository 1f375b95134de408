#pragma once

#include "engine/scene/Component.h"
#include "hero/barber/CharacterVisuals.h"
#include "items/model/WearableItemData.h"

/// What a fighter wears: it dresses the figure, and adds the items' stats once.
class EntityEquipment : public Component {
public:
    std::vector<WearableItemData> EquipmentData;

    /// Dresses it as the local player.
    virtual void SetPlayerEquipment();
    void SetSkin(const CharacterVisuals& visuals);
    /// Puts on those of the items whose kind is not worn yet. It adds no stats.
    void SetEquipment(const std::vector<WearableItemData>& items);

    /// Null for an empty slot.
    const WearableItemData* GetEquippedItemData(WearableSlot slot) const;
    int GetGearScore() const;

protected:
    void OnCreate() override;

    /// The records of what the local player wears.
    static std::vector<WearableItemData> GetPlayerItems();
    /// Does nothing in a mode with fixed stats.
    void AddItemStats(const std::vector<WearableItemData>& items);

private:
    void Dress();

    CharacterVisuals m_Visuals;
};

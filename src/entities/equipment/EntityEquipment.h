#pragma once

#include "engine/scene/Component.h"
#include "hero/barber/CharacterVisuals.h"
#include "items/model/WearableItemData.h"

class EntityFigure;
class IEntity;

/// What a fighter wears: it dresses the figure, and adds the items' stats once.
class EntityEquipment : public Component {
public:
    std::vector<WearableItemData> EquipmentData;
    /// After a look was applied.
    Event<IEntity&, EntityFigure&> OnSkinSet;
    /// After worn items were put on by `SetEquipment`.
    Event<IEntity&, EntityFigure&> OnEquipmentSet;

    /// Dresses it as the local player.
    virtual void SetPlayerEquipment();
    void SetSkin(const CharacterVisuals& visuals);
    /// Puts on those of the items whose kind is not worn yet. It adds no stats.
    void SetEquipment(const std::vector<WearableItemData>& items);

    /// Null for an empty slot.
    const WearableItemData* GetEquippedItemData(WearableSlot slot) const;
    /// Null for a fighter whose template brings a drawing of its own.
    const CharacterVisuals* GetVisuals() const;
    int GetGearScore() const;

protected:
    void OnCreate() override;

    /// The records of what the local player wears.
    static std::vector<WearableItemData> GetPlayerItems();
    /// Does nothing in a mode with fixed stats.
    void AddItemStats(const std::vector<WearableItemData>& items);

private:
    void Dress();
    void Raise(const Event<IEntity&, EntityFigure&>& event);

    CharacterVisuals m_Visuals;
};

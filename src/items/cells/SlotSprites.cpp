/*
 * Builds frame sprite names from the lower-case enum name of a rarity, so renaming an enumerator
 * changes the sprite asked for.
 */
#include "items/cells/SlotSprites.h"

#include "engine/core/Enum.h"
#include "engine/text/Text.h"
#include "items/model/WearableItemData.h"

std::string SlotSprites::GetSlot(Rarity rarity) {
    return "ui/frame-" + Text::Lower(EnumName(rarity));
}

std::string SlotSprites::GetRoundSlot(Rarity rarity) {
    return "ui/round-" + Text::Lower(EnumName(rarity));
}

std::string SlotSprites::GetSlot(const WearableItemData& item) {
    return item.Item->HasTierSet() ? kTierItemSlot : GetSlot(item.Rarity);
}

std::string SlotSprites::GetSlot(const ObtainableItem& item) {
    const WearableItem* wearable = item.As<WearableItem>();
    // A reward that is not a wearable gives null here and takes the frame of its rarity.
    return wearable && wearable->HasTierSet() ? kTierItemSlot : GetSlot(item.GetRarity());
}

/*
 * Turns wearable items and companions into the properties that the item cell and header are drawn
 * from. DescribeHeader nests the result of Describe as its cell, so a change to a cell's
 * properties reaches both. Nothing is kept between calls: a caller has to describe an item again
 * once it changes.
 */
#include "items/cells/InventoryItemUI.h"

#include "foundation/text/Strings.h"
#include "hero/companions/Companion.h"
#include "items/cells/SlotSprites.h"
#include "items/model/WearableItemData.h"
#include "items/orbs/Orbs.h"
#include "items/orbs/OrbsHelper.h"

namespace {

// Relies on the enum counting up from 0 without gaps: value 0 gives one star, and value 3 gives
// four.
int CountStars(Rarity rarity) {
    return static_cast<int>(rarity) + 1;
}

} // namespace

float InventoryItemUI::GetItemIconSize(float scale, WearableSlot slot) {
    switch (slot) {
    case WearableSlot::Body:
        // Only a scale of exactly 1 is enlarged: a body of scale 1 gets 1.2, one of 0.9 keeps 0.9.
        return scale == 1 ? 1.2f : scale;
    case WearableSlot::Shoe:
        return 0.82f;
    case WearableSlot::MainHand:
        return scale == 1 ? 1.4f : scale;
    case WearableSlot::Arm:
        return 0.76f;
    default:
        return scale;
    }
}

ui::Props InventoryItemUI::Describe(const WearableItemData& item, bool withSockets) {
    std::vector<ui::Props> sockets;
    for (const int orbId : withSockets ? item.GetSockets() : std::vector<int>())
        sockets.push_back(OrbsHelper::Describe(Orbs::GetOrb(orbId)));
    // Outside tier sets the frame follows the item's own rarity, but the stars follow its kind's
    // base rarity, so the two can differ.
    return {{"frame", SlotSprites::GetSlot(item)},
            {"icon", item.Item->GetIcon()},
            {"iconScale", GetItemIconSize(item.Item->Scale, item.Item->Slot)},
            {"stars", CountStars(item.Item->BaseRarity)},
            {"tier", item.Item->HasTierSet() ? Strings::ToRomanNumeral(item.Tier) : ""},
            {"sockets", sockets}};
}

ui::Props InventoryItemUI::Describe(const Companion& companion) {
    return {{"frame", SlotSprites::GetSlot(companion.Rarity)},
            {"icon", companion.GetIcon()},
            {"stars", CountStars(companion.Rarity)}};
}

ui::Props InventoryItemUI::DescribeHeader(const WearableItemData& item, bool withSockets) {
    return {{"cell", Describe(item, withSockets)},
            {"name", item.GetName()},
            {"rarity", static_cast<int>(item.Rarity)},
            {"slot", item.GetSlotString()},
            {"gearScore", std::to_string(item.GetGearScore())}};
}

ui::Props InventoryItemUI::DescribeHeader(const Companion& companion) {
    return {{"cell", Describe(companion)},
            {"name", companion.Name},
            {"rarity", static_cast<int>(companion.Rarity)},
            {"slot", "Companion"}};
}

#pragma once

#include "contract/Rarity.h"

#include <string>

class ObtainableItem;
class WearableItemData;

/// The frames that item cells are drawn in.
namespace SlotSprites {

inline constexpr const char* kTierItemSlot = "ui/frame-tier";

std::string GetSlot(Rarity rarity);
/// The round frame, for a head rather than an item.
std::string GetRoundSlot(Rarity rarity);
/// A kind of a tier set has its own frame, whatever its rarity.
std::string GetSlot(const WearableItemData& item);
std::string GetSlot(const ObtainableItem& item);

} // namespace SlotSprites

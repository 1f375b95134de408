#pragma once

#include "engine/ui/Value.h"

class ObtainableItem;
struct PossibleLoot;

/// The card of something for sale: `import liveops.store`, then `StoreItemUI { offer: row }`.
namespace StoreItemUI {

/// A row of `LootItemUI` with the `id`, `price`, `priceSprite`, `info`, `premium`, `bundle` and `soldOut` besides.
ui::Props Row(const ObtainableItem& item, bool isSoldOut);
/// The tiles of what a bundle of several things holds; none for any other item.
std::vector<PossibleLoot> GetContents(const ObtainableItem& item);

} // namespace StoreItemUI

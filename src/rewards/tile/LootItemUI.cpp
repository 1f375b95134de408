/*
 * Turns rewards into the property rows that the reward tile draws, combining what the reward says
 * of itself with the look that the caller asks for.
 */
#include "rewards/tile/LootItemUI.h"

#include "hero/companions/Companion.h"
#include "hero/skills/SkillRarity.h"
#include "items/cells/InventoryItemUI.h"
#include "items/cells/SlotSprites.h"
#include "items/model/WearableItem.h"
#include "rewards/obtainables/ObtainableItem.h"

namespace LootItemUI {
namespace {

/// The not-crafted orb colour, in which a recipe's glyph is drawn.
constexpr const char* kRecipeGlyphTint = "#96000000";

} // namespace

float GetItemIconRotation(WearableSlot slot) {
    return slot == WearableSlot::MainHand ? -45 : 0;
}

ui::Props Row(const ObtainableItem& reward, LootItemLook look) {
    const bool isRecipe = reward.GetKind() == ObtainableKind::Recipe;
    // The amount is text, and empty for a recipe or a single item: 1 gives "" and 5 gives "5".
    // Flare and owned need both the look and the reward, so a Common reward has no flare even when
    // the look asks for one.
    ui::Props row = {{"name", reward.GetName()},
                     {"rarity", static_cast<int>(reward.GetRarity())},
                     {"color", SkillRarity::GetColor(reward.GetRarity())},
                     {"frame", SlotSprites::GetSlot(reward)},
                     {"icon", reward.GetIcon()},
                     {"innerIcon", reward.GetInnerIcon()},
                     {"innerTint", isRecipe ? kRecipeGlyphTint : ""},
                     {"amount", !isRecipe && reward.GetAmount() > 1 ? std::to_string(reward.GetAmount()) : ""},
                     {"pop", look.Pop},
                     {"flare", look.Flare && reward.GetRarity() != Rarity::Common},
                     {"doubled", look.Doubled},
                     {"owned", look.MarkOwned && reward.IsOwned()}};
    // These two keys exist only in a wearable's row, as headSize's counterpart headScale does only
    // in a companion's; other rows lack them altogether.
    if (const auto* wearable = dynamic_cast<const WearableItem*>(&reward)) {
        row.Set("iconScale", InventoryItemUI::GetItemIconSize(wearable->Scale, wearable->Slot));
        row.Set("iconRotation", GetItemIconRotation(wearable->Slot));
    }
    if (const auto* companion = dynamic_cast<const Companion*>(&reward))
        row.Set("headScale", companion->HeadScale);
    return row;
}

std::vector<ui::Props> Rows(const Obtainables& rewards, LootItemLook look) {
    std::vector<ui::Props> rows;
    // One row for each reward, in the same order, so an index into one list fits the other.
    for (const Obtainable& reward : rewards)
        rows.push_back(Row(*reward, look));
    return rows;
}

} // namespace LootItemUI

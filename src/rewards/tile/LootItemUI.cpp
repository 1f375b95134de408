#include "rewards/tile/LootItemUI.h"

#include "hero/companions/Companion.h"
#include "hero/skills/SkillRarity.h"
#include "items/cells/SlotSprites.h"
#include "items/model/WearableItem.h"
#include "rewards/currency/CurrencyUIHelper.h"
#include "rewards/obtainables/ObtainableItem.h"

namespace LootItemUI {
namespace {

/// The not-crafted orb colour, in which a recipe's glyph is drawn.
constexpr const char* kRecipeGlyphTint = "#96000000";

/// A wearable's icon fills its frame by the shape of its slot; a companion's head by its own scale.
double GetIconScale(const ObtainableItem& reward) {
    if (const auto* companion = dynamic_cast<const Companion*>(&reward))
        return companion->HeadScale;
    const auto* wearable = dynamic_cast<const WearableItem*>(&reward);
    switch (wearable ? wearable->Slot : WearableSlot::Head) {
    case WearableSlot::Body:
        return 1.2;
    case WearableSlot::MainHand:
        return 1.4;
    case WearableSlot::Shoe:
        return 0.82;
    case WearableSlot::Arm:
        return 0.76;
    default:
        return 1;
    }
}

} // namespace

double GetIconRotation(const ObtainableItem& reward) {
    const auto* wearable = dynamic_cast<const WearableItem*>(&reward);
    return wearable && wearable->Slot == WearableSlot::MainHand ? -45 : 0;
}

ui::Props Row(const ObtainableItem& reward, LootItemLook look) {
    const bool isRecipe = reward.GetKind() == ObtainableKind::Recipe;
    return {{"name", reward.GetName()},
            {"rarity", static_cast<int>(reward.GetRarity())},
            {"color", SkillRarity::GetColor(reward.GetRarity())},
            {"frame", SlotSprites::GetSlot(reward)},
            {"icon", reward.GetIcon()},
            {"innerIcon", reward.GetInnerIcon()},
            {"innerTint", isRecipe ? kRecipeGlyphTint : ""},
            {"iconScale", GetIconScale(reward)},
            {"iconRotation", GetIconRotation(reward)},
            {"amount", !isRecipe && reward.GetAmount() > 1 ? CurrencyUIHelper::FormatAmount(reward.GetAmount()) : ""},
            {"pop", look.Pop},
            {"flare", look.Flare && reward.GetRarity() != Rarity::Common},
            {"doubled", look.Doubled},
            {"owned", look.MarkOwned && reward.IsOwned()}};
}

std::vector<ui::Props> Rows(const Obtainables& rewards, LootItemLook look) {
    std::vector<ui::Props> rows;
    for (const Obtainable& reward : rewards)
        rows.push_back(Row(*reward, look));
    return rows;
}

} // namespace LootItemUI

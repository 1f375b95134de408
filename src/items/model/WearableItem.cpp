/*
 * Derives a kind's stats, gear score, stance and icon from its catalog fields. Stats grow by one
 * step for each rarity and tier above the base, and the gear score is a weighted sum of those
 * stats plus a fixed amount for each socket and static orb. Owning and obtaining are left to the
 * Inventory, and tooltips to a temporary WearableItemData at base rarity and first tier.
 */
#include "items/model/WearableItem.h"

#include "contract/ItemPrices.h"
#include "engine/core/Enum.h"
#include "items/inventory/Inventory.h"

namespace {

constexpr float kScorePerOrb = 50;
constexpr float kPenaltyShare = 0.3f;

float GetScore(const StatData& stat) {
    switch (stat.Stat) {
    case Stat::AP:
        return stat.Value * 2;
    case Stat::MP:
        return stat.Value * 40;
    case Stat::HP:
        return stat.Value * 3;
    case Stat::Range:
        return stat.Value * 60;
    case Stat::Healing:
        return stat.Value * 8;
    case Stat::MagicFind:
        return stat.Value;
    case Stat::PhysicalDamage:
    case Stat::MagicalDamage:
    case Stat::Critical:
        // A value of 0.05 gives 15 points here and 30 for a resistance below.
        return stat.Value * 100 * 3;
    case Stat::PhysicalResistance:
    case Stat::MagialResistance:
    case Stat::NeutralResistance:
        return stat.Value * 100 * 6;
    }
    return 0;
}

} // namespace

ObscuredStats WearableItem::GetStats(Rarity rarity, int tier) const {
    // A rarity below the base adds no steps, so stats never fall under Base.
    const int raritySteps = std::max(0, static_cast<int>(rarity) - static_cast<int>(BaseRarity));
    const int tierSteps = std::clamp(tier, ItemPrices::kBaseTier, ItemPrices::kMaxTier) - ItemPrices::kBaseTier;
    // Both kinds of step add the same Increase: two rarities and one tier above the base give Base
    // plus three times Increase.
    return Stats.After(raritySteps + tierSteps);
}

int WearableItem::GetGearScore(Rarity rarity, int tier) const {
    float score = 0;
    for (const StatData& stat : ObscuredStats::GetStatsData(GetStats(rarity, tier))) {
        const float points = GetScore(stat);
        // Drawbacks count for less than gains: -10 AP is -20 points, of which -6 enter the score.
        score += points < 0 ? points * kPenaltyShare : points;
    }
    // Sockets count whether or not they are filled, so two sockets and one static orb add 150.
    score += kScorePerOrb * static_cast<float>(Sockets);
    score += kScorePerOrb * static_cast<float>(StaticOrbIds.size());
    return static_cast<int>(score);
}

std::string WearableItem::GetSlotString() const {
    if (Slot == WearableSlot::MainHand)
        return IsTwoHanded ? "2 Handed" : "Main Hand";
    return Slot == WearableSlot::OffHand ? "Off Hand" : EnumName(Slot);
}

const WearableSprite* WearableItem::GetSkinSprite(WearableEquipSlot slot) const {
    const auto found = std::ranges::find(WearableSprites, slot, &WearableSprite::Slot);
    return found == WearableSprites.end() ? nullptr : &*found;
}

WeaponStance WearableItem::GetStance() const {
    if (WearableSprites.empty())
        return WeaponStance::Sword;
    // The place decides and not IsTwoHanded, so a kind labelled "2 Handed" may still be held as a
    // staff.
    switch (WearableSprites.front().Slot) {
    case WearableEquipSlot::MainHandStaff:
        return WeaponStance::Staff;
    case WearableEquipSlot::MainHandBow:
        return WeaponStance::Bow;
    case WearableEquipSlot::TwoHandWeapon:
        return WeaponStance::TwoHanded;
    default:
        return WeaponStance::Sword;
    }
}

std::string WearableItem::GetIcon() const {
    // The kind's own icon goes first, then its first worn sprite; with neither, the result is
    // empty.
    if (!IconSprite.empty() || WearableSprites.empty())
        return IconSprite;
    return WearableSprites.front().Sprite;
}

std::string WearableItem::GetObtainedDescription(bool) const {
    return "You found " + Name;
}

bool WearableItem::Obtain(bool) const {
    return Find<Inventory>()->AddItem(*this);
}

bool WearableItem::IsOwned() const {
    return Find<Inventory>()->IsOwned(GetId());
}

std::vector<TooltipData> WearableItem::GetTooltipData() const {
    // The temporary copy has only empty sockets, so a kind with two of them shows "Sockets: 2".
    return WearableItemData(*this).GetTooltipData();
}

TooltipTitleData WearableItem::GetTooltipTitleData() const {
    return WearableItemData(*this).GetTooltipTitleData();
}

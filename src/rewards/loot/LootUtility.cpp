/*
 * Turns chances into coloured text and chooses which rolled rewards to keep. The functions hold no
 * state: chances come in as fractions of 1, pick their colour in that form, and are scaled to a
 * percentage when they are written.
 */
#include "rewards/loot/LootUtility.h"

#include "contract/rewards/SealedRewards.h"
#include "engine/core/Enum.h"
#include "engine/text/Text.h"
#include "hero/skills/SkillRarity.h"
#include "rewards/obtainables/ObtainableItem.h"

#include <fmt/format.h>

namespace LootUtility {
namespace {

constexpr float LootChanceGood = 0.5f;
constexpr float LootChanceModerate = 0.3f;
constexpr float LootChanceLow = 0.1f;

} // namespace

std::string GetLootChanceString(double chance) {
    // Narrowed before any comparison because the limits are floats: the double 0.1 is slightly
    // below 0.1f and would fall into the lowest band, while the narrowed value equals the limit
    // and lands in the next one.
    const auto narrowed = static_cast<float>(chance);
    return "Loot Rate: " + GetLootChanceColorString(narrowed) + GetPercentageString(narrowed) + "</color>";
}

// For example, 0.05 gets the first fixed colour, 0.2 the Heroic one, 0.4 Common and 0.7 Rare,
// while exactly 1 has a colour of its own.
std::string GetLootChanceColorString(float chance) {
    if (chance < LootChanceLow)
        return "<color=#C34B4B>";
    if (chance < LootChanceModerate)
        return SkillRarity::GetColorString(Rarity::Heroic);
    if (chance == 1)
        return "<color=#53BC62>";
    return SkillRarity::GetColorString(chance >= LootChanceGood && chance < 1 ? Rarity::Rare : Rarity::Common);
}

std::string GetPercentageString(float chance) {
    // A chance of 0.125 is passed on as 12.5.
    return Text::BareDecimal(chance * 100, 2) + "%";
}

std::string GetRarityString(const std::vector<LootRarity>& rarities) {
    std::vector<std::string> lines;
    for (const LootRarity& share : GetEffectiveRarities(rarities)) {
        lines.push_back(fmt::format("{}{}:</color> {}", SkillRarity::GetColorString(share.Rarity),
                                    EnumName(share.Rarity), GetPercentageString(share.Chance)));
    }
    return fmt::format("{}", fmt::join(lines, "\n"));
}

Obtainables PickNonOwnedRewards(const Obtainables& rolled, int maxRewards, int invSpace) {
    Obtainables kept;
    for (const Obtainable& item : rolled) {
        if (std::ssize(kept) >= maxRewards)
            break;
        // The order of the tests matters: a slot is used up only by a wearable that is not owned.
        // With one slot and room for three rewards, two new wearables and a currency give the
        // first wearable and the currency. Entries must not be null.
        if (!item->IsOwned() && (item->GetKind() != ObtainableKind::Wearable || invSpace-- > 0))
            kept.push_back(item);
    }
    return kept;
}

} // namespace LootUtility

/*
 * Maps each rarity to two separate sets of colours, one as hex values and one as mark-up tags.
 */
#include "hero/skills/SkillRarity.h"

namespace SkillRarity {

std::string GetColor(Rarity rarity) {
    switch (rarity) {
    // Common leaves the switch for the white below, which also serves a value outside the
    // enumerators.
    case Rarity::Common:
        break;
    case Rarity::Rare:
        return "#07f16b";
    case Rarity::Epic:
        return "#c966ff";
    case Rarity::Heroic:
        return "#ff7900";
    }
    return "#ffffff";
}

std::string GetColorString(Rarity rarity) {
    switch (rarity) {
    case Rarity::Common:
        return "<color=#A6A6A6>";
    case Rarity::Rare:
        return "<color=#0096B3>";
    case Rarity::Epic:
        return "<color=purple>";
    case Rarity::Heroic:
        return "<color=orange>";
    }
    return "<color=white>";
}

} // namespace SkillRarity

#pragma once

#include "contract/Rarity.h"

#include <string>

/// The colours of the rarities.
namespace SkillRarity {

/// As "#rrggbb".
std::string GetColor(Rarity rarity);
/// The opening mark-up tag, which the caller closes with "</color>".
std::string GetColorString(Rarity rarity);

} // namespace SkillRarity

#pragma once

#include "contract/Rarity.h"
#include "engine/ui/Value.h"

class PassiveSkill;
enum class OrbType;

/// The pictures of orbs.
namespace OrbsHelper {

std::string GetOrbSprite(Rarity rarity);
std::string GetTypeSprite(OrbType type);

/// The `orb` of an OrbIcon.qml. Null gives an empty socket.
ui::Props Describe(const PassiveSkill* orb, bool isCrafted = true);

} // namespace OrbsHelper

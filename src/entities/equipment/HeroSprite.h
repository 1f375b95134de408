#pragma once

#include <string>
#include <vector>

class WearableItem;
struct CharacterVisuals;

/// The layered picture of a hero, for the board, the menus, portraits and profiles alike.
namespace HeroSprite {

/// The whole figure, for Figure.qml or a plain `Art`.
std::string Compose(const CharacterVisuals& look, const std::vector<const WearableItem*>& worn);
/// Head and shoulders, cut to a square.
std::string Portrait(const CharacterVisuals& look, const std::vector<const WearableItem*>& worn);

} // namespace HeroSprite

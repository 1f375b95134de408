#pragma once

#include <string>
#include <vector>

class WearableItem;
enum class WearableEquipSlot;
struct CharacterVisuals;

/// The layered picture of a hero, for the board, the menus, portraits and profiles alike.
namespace HeroSprite {

/// How a worn layer is sized and turned on the figure.
struct WornChange {
    float Scale = 1;
    /// Degrees, counter-clockwise.
    float Turn = 0;
};

/// By the place on the figure: what both hands hold is drawn larger unless its kind sets a size of its own, and a
/// held off-hand thing is always tilted, if only by a degree.
WornChange GetWornChange(const WearableItem& item, WearableEquipSlot place);

/// The whole figure, for Figure.qml or a plain `Art`. Each place shows the sprite of the last worn kind that draws
/// there.
std::string Compose(const CharacterVisuals& look, const std::vector<const WearableItem*>& worn);
/// The bare head of the look, with nothing worn.
std::string Face(const CharacterVisuals& look);
/// Head and shoulders, cut to a square.
std::string Portrait(const CharacterVisuals& look, const std::vector<const WearableItem*>& worn);

} // namespace HeroSprite

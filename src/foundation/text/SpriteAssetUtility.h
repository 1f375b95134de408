#pragma once

#include <string>
#include <string_view>

enum class DamageType;
enum class SkillType;

enum class AssetStatIcon {
    HP,
    AP,
    MP,
    Magical,
    Physical,
    Range,
    Healing,
    Critical,
    MagicFind,
    PhysResistance,
    MagResistance,
    None,
    AoERange,
    Neutral,
    NeutralResistance
};

enum class AssetMiscIcon { Bullet, Star, BlackStar, None, ArrowRight };

/// The mark-up tags of inline icons, and the names of the stats that they stand for.
namespace SpriteAssetUtility {

/// The tags of stats and skill types end with a blank.
std::string GetStatIcon(AssetStatIcon icon);
std::string GetIcon(AssetStatIcon icon);
std::string GetIcon(AssetStatIcon icon, std::string_view vOffset, std::string_view sizePercentage);
std::string GetIcon(AssetMiscIcon icon);
std::string GetIcon(AssetMiscIcon icon, std::string_view hexColor);
std::string GetSkillIcon(SkillType type);
std::string GetAssetIcon(DamageType type);

/// The same picture as a sprite of its own.
std::string GetStatIconSprite(AssetStatIcon icon);

std::string GetShortName(AssetStatIcon icon);
std::string GetName(AssetStatIcon icon);
std::string GetDescription(AssetStatIcon icon);
std::string GetIconAndShortName(AssetStatIcon icon);

} // namespace SpriteAssetUtility

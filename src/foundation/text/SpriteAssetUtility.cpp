/*
 * Builds the mark-up tags that place icons in text, and looks up the names and descriptions of
 * stats. Stats and skill types index a table by their enum value, through EntryOf, so the rows
 * must be kept in step with the enumerators. Misc icons need no table, since their sheet is named
 * through EnumName.
 */
#include "foundation/text/SpriteAssetUtility.h"

#include "engine/core/Enum.h"
#include "engine/text/Markup.h"
#include "skills/SkillEnums.h"

#include <fmt/format.h>

namespace {

constexpr std::string_view kStatSheet = "icon_Stats";

// The defaults are empty strings rather than null pointers, so the getters can build a std::string
// from a row that leaves texts out. HP has no description, and None and AoERange have no texts at
// all.
struct StatLook {
    int SheetIndex = 0;
    const char* ShortName = "";
    const char* Name = "";
    const char* Description = "";
};

// In the order of AssetStatIcon.
constexpr StatLook kStats[] = {
    {1, "Hitpoints", "Hitpoints"},
    {11, "Action Points", "Action Points", "Used to cast abilities"},
    {5, "Movement", "Movement Points"},
    {2, "Mag. Damage", "Magical Damage", "Modifies magical damage in abilities"},
    {0, "Phys. Damage", "Physical Damage", "Modifies physical damage in abilities"},
    {6, "Range", "Range", "Modifies how far abilities can be casted"},
    {8, "Healing", "Healing", "Modifies heal amount in abilities"},
    {10, "Crit. Chance", "Critical Chance", "Modifies the chance to do a critical hit"},
    {13, "Magic Find", "Magic Find", "Modifies the chance to find loot. 100 = 1%"},
    {9, "Phys. Resistance", "Physical Resistance", "Resistance against physical damage"},
    {12, "Mag. Resistance", "Magical Resistance", "Resistance against magical damage"},
    {0},
    {3},
    {14, "Neutral Damage", "Neutral Damage", "Modifies neutral damage in abilities"},
    {15, "Neutral Resistance", "Neutral Resistance", "Resistance against neutral damage"},
};

// In the order of SkillType.
constexpr int kSkillSheetIndexes[] = {4, 0, 1, 7, 2, 3, 5, 6};

template <typename Entry, size_t Count, typename Enum>
Entry EntryOf(const Entry (&table)[Count], Enum key) {
    // A negative value turns into a huge size_t and fails the same test as one past the end. Both
    // get a default entry: index 0, with empty texts for a stat.
    const auto index = static_cast<size_t>(key);
    return index < Count ? table[index] : Entry{};
}

std::string NumberedTag(std::string_view sheet, int index) {
    return fmt::format("<sprite=\"{}\" index={}> ", sheet, index);
}

} // namespace

namespace SpriteAssetUtility {

std::string GetStatIcon(AssetStatIcon icon) {
    // Magical has enum value 3, and row 3 gives sheet index 2. None gives index 0, the same
    // picture as Physical; GetStatIconSprite returns an empty string for it instead.
    return NumberedTag(kStatSheet, EntryOf(kStats, icon).SheetIndex);
}

std::string GetIcon(AssetStatIcon icon) {
    return GetStatIcon(icon);
}

std::string GetIcon(AssetStatIcon icon, std::string_view vOffset, std::string_view sizePercentage) {
    return fmt::format("<voffset={}><size={}>{}</voffset></size>", vOffset, sizePercentage, GetStatIcon(icon));
}

std::string GetIcon(AssetMiscIcon icon) {
    // Each misc icon is picture 0 of a sheet of its own. Unlike the stat tags, this one ends
    // without a blank.
    return fmt::format("<sprite=\"icon_{}\" index=0>", EnumName(icon));
}

std::string GetIcon(AssetMiscIcon icon, std::string_view hexColor) {
    return fmt::format("<sprite=\"icon_{}\" index=0 color={}>", EnumName(icon), hexColor);
}

std::string GetSkillIcon(SkillType type) {
    return NumberedTag("icon_Skill", EntryOf(kSkillSheetIndexes, type));
}

std::string GetAssetIcon(DamageType type) {
    // Any type other than Magical gets the physical icon.
    return GetStatIcon(type == DamageType::Magical ? AssetStatIcon::Magical : AssetStatIcon::Physical);
}

std::string GetStatIconSprite(AssetStatIcon icon) {
    return icon == AssetStatIcon::None ? "" : Markup::InlineSprite(kStatSheet, EntryOf(kStats, icon).SheetIndex);
}

std::string GetShortName(AssetStatIcon icon) {
    // The entry is a temporary copy, but its pointers lead to string literals, which outlive it.
    return EntryOf(kStats, icon).ShortName;
}

std::string GetName(AssetStatIcon icon) {
    return EntryOf(kStats, icon).Name;
}

std::string GetDescription(AssetStatIcon icon) {
    return EntryOf(kStats, icon).Description;
}

std::string GetIconAndShortName(AssetStatIcon icon) {
    return GetStatIcon(icon) + " " + GetShortName(icon);
}

} // namespace SpriteAssetUtility

/*
 * Checks the arithmetic of a set of stats, how it is read from JSON, and the texts made from it.
 * Expected sets are parsed from JSON as well, so a stat left out of the text has to compare equal
 * to one that came back to its default.
 */
#include "entities/stats/ObscuredStats.h"

#include "engine/content/Content.h"
#include "foundation/text/SpriteAssetUtility.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

ObscuredStats Parse(std::string_view json) {
    return ContentNode::Parse(json, "stats").As<ObscuredStats>();
}

TEST(ObscuredStatsTest, SummonsAreABaseValueOnly) {
    ObscuredStats stats = Parse(R"({"Summons": 2, "HP": 10, "Critical": 0.25})");
    const ObscuredStats bonus = Parse(R"({"Summons": 5, "HP": 3, "Range": -1, "Critical": 0.5})");

    // Adding leaves Summons at 2 rather than 7, while HP goes from 10 to 13 and Critical from 0.25
    // to 0.75. Quarters and halves are exact in binary, so rounding cannot disturb the comparison.
    stats.Add(bonus);
    EXPECT_EQ(stats, Parse(R"({"Summons": 2, "HP": 13, "Range": -1, "Critical": 0.75})"));
    // Range falls from -1 back to zero here, which must equal a set that never named it.
    stats.Reduce(bonus);
    EXPECT_EQ(stats, Parse(R"({"Summons": 2, "HP": 10, "Critical": 0.25})"));

    // Converting a plain record is more lenient than it looks: Summons is dropped, and the text
    // given for Healing is passed over without spoiling AP.
    const auto record = nlohmann::json::parse(R"({"Summons": 3, "AP": 20, "Healing": "lots"})");
    EXPECT_EQ(record.get<ObscuredStats>(), Parse(R"({"AP": 20})"));
}

TEST(ObscuredStatsTest, ValuesAreRoundedSignedAndFiltered) {
    // 0.125 is 12.5% and rounds up to 13. A value whose sign does not match the requested type
    // gives an empty text. The spacing differs by stat: MP gives "+1" but Range " +1".
    const std::pair<std::string, std::string> cases[] = {
        {ObscuredStats::GetPerString("", 0.125f, true), " +13%"},
        {ObscuredStats::GetPerString("T", -0.05f, false), "-5% T"},
        {ObscuredStats::GetPerString("T", 0.2f, true, StatType::Negative), ""},
        {ObscuredStats::GetString("T", -2, true, StatType::Positive), ""},
        {ObscuredStats::GetColoredPerString("T", -0.1f), "T: <color=red>-10%</color>"},
        {ObscuredStats::GetColoredString("T", 4), "T: <color=green>+4</color>"},
        {ObscuredStats().GetStatString(AssetStatIcon::HP, true), "100"},
        {ObscuredStats().GetStatString(AssetStatIcon::Physical, true), "0%"},
        {Parse(R"({"MP": 1})").GetStatString(AssetStatIcon::MP, false), "+1"},
        {Parse(R"({"MP": 1})").GetEntityStatString(AssetStatIcon::MP), "1"},
        {Parse(R"({"Range": 1})").GetStatString(AssetStatIcon::Range, false), " +1"},
        {ObscuredStats().GetStatString(AssetStatIcon::AoERange, false), ""},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(ObscuredStatsTest, TextsListOnlyWhatIsNotZero) {
    using enum AssetStatIcon;
    using SpriteAssetUtility::GetIcon;
    using SpriteAssetUtility::GetIconAndShortName;
    const ObscuredStats stats = Parse(R"({"HP": -20, "Range": 1, "PhysicalDamage": 0.15})");

    // The icons follow a fixed order, not that of the JSON, where HP comes first.
    EXPECT_EQ(stats.ToOneLineIconString(true, true),
              GetIcon(Physical) + " +15% " + GetIcon(Range) + " +1 " + GetIcon(HP) + " -20");
    EXPECT_EQ(stats.ToIconString(false, StatType::Negative), GetIcon(HP) + " -20");
    EXPECT_TRUE(stats.ToEntityTextIconString().starts_with(GetIconAndShortName(HP) + ": -20\n"));
}

} // namespace

/*
 * These tests check the rules of item data without a login: stats, gear score, names, sockets, the
 * text form of orb records, prices and ore odds. Most build a small kind or price table by hand,
 * so that the expected numbers can be worked out from the test itself. The last one instead walks
 * the shipped content and checks that the ids in one table exist in another, which catches a bad
 * row before a player meets it.
 */
#include "contract/ItemPrices.h"
#include "engine/content/Content.h"
#include "engine/core/Enum.h"
#include "entities/stats/ObscuredStats.h"
#include "hero/builds/BuildStatItems.h"
#include "items/cells/StatLines.h"
#include "items/inventory/BuildSaveOrb.h"
#include "items/model/WearableCatalog.h"
#include "items/model/WearableItemData.h"
#include "items/orbs/OrbsHelper.h"
#include "items/ores/OreCatalog.h"
#include "items/upgrades/PriceItemUI.h"
#include "skills/passives/PassiveCatalog.h"
#include "support/GameTest.h"

#include <nlohmann/json.hpp>
#include <set>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ItemModelTest = GameTest;

TEST_F(ItemModelTest, StatsGrowWithRarityAboveTheBaseAndWithTier) {
    WearableItem kind;
    kind.BaseRarity = Rarity::Rare;
    kind.Stats.Base.MaxHP = 10;
    kind.Stats.Increase.MaxHP = 1;
    // Each rarity above the base adds one increase, and so does each tier above the first. Heroic
    // at tier 3 is two rarities and two tiers up: 10 + 2 + 2 = 14. Common lies below the base yet
    // loses nothing, tier 0 counts like tier 1, and tier 5 like tier 3.
    for (const auto& [rarity, tier, hitPoints] : {std::tuple{Rarity::Common, 1, 10},
                                                  {Rarity::Rare, 0, 10},
                                                  {Rarity::Epic, 1, 11},
                                                  {Rarity::Heroic, 3, 14},
                                                  {Rarity::Heroic, 5, 14}})
        EXPECT_EQ(kind.GetStats(rarity, tier).MaxHP, hitPoints) << EnumName(rarity) << tier;
}

TEST_F(ItemModelTest, GearScoreCountsSocketsAndSoftensPenalties) {
    WearableItem cursed;
    cursed.Stats.Base.MaxHP = -10;
    EXPECT_EQ(cursed.GetGearScore(Rarity::Common, 1), -9);

    WearableItem sword;
    sword.Stats.Base.PhysicalDamagePer = 0.05f;
    sword.Stats.Base.MaxAP = 2;
    sword.Sockets = 1;
    EXPECT_EQ(sword.GetGearScore(Rarity::Common, 1), 69);
    // The socket count stays at 1, so the 50 points between 69 and 119 come from the built-in orb
    // alone.
    sword.StaticOrbIds = {1};
    EXPECT_EQ(sword.GetGearScore(Rarity::Common, 1), 119);
}

TEST_F(ItemModelTest, OnlyAnItemOfASetGoesOnToTiers) {
    const auto climb = [](int id) {
        std::vector<std::string> steps;
        // Every pass replaces the local copy with its own preview, so no price is paid and no
        // inventory is involved. The loop ends because IsUpgradeable turns false at the last step.
        for (WearableItemData item(*WearableCatalog::Instance().Find(id)); item.IsUpgradeable();) {
            item = item.PreviewUpgrade();
            steps.push_back(EnumName(item.Rarity) + " " + item.GetName());
        }
        return steps;
    };
    // The sword starts at Rare and is finished at Heroic. The antlers arrive at Heroic as tier I,
    // which is still a step of rarity, and then climb two tiers.
    EXPECT_THAT(climb(1310), ElementsAre("Epic Knight's Sword", "Heroic Knight's Sword"));
    EXPECT_THAT(climb(2101), ElementsAre("Heroic Dodezi's Antlers (I)", "Heroic Dodezi's Antlers (II)",
                                         "Heroic Dodezi's Antlers (III)"));
}

TEST_F(ItemModelTest, AKindDrawsPlaceByPlaceAndIsHeldAsItsFirstPlaceSays) {
    using enum WearableEquipSlot;
    const WearableCatalog& catalog = WearableCatalog::Instance();
    const WearableItem& jerkin = *catalog.Find(1102);
    // Both pointers are asserted first because the next line reads through one of them.
    ASSERT_TRUE(jerkin.GetSkinSprite(Body) && jerkin.GetSkinSprite(RightArm));
    EXPECT_EQ(jerkin.GetSkinSprite(Body)->Sprite, "hero/body-jerkin");
    EXPECT_EQ(jerkin.GetSkinSprite(Head), nullptr);
    for (const auto& [id, stance] : {std::pair{1301, WeaponStance::Sword},
                                     {1303, WeaponStance::Bow},
                                     {1304, WeaponStance::Staff},
                                     {1323, WeaponStance::TwoHanded}})
        EXPECT_EQ(catalog.Find(id)->GetStance(), stance) << id;

    WearableItem bare;
    // A kind without any sprite has no first place to go by and falls back to the sword stance and
    // an empty icon.
    EXPECT_EQ(bare.GetStance(), WeaponStance::Sword);
    EXPECT_EQ(bare.GetIcon(), "");
    // The order of the list decides here: the off hand comes first, so its sprite becomes the
    // icon.
    bare.WearableSprites = {{OffHand, "lantern"}, {Head, "glow"}};
    EXPECT_EQ(bare.GetIcon(), "lantern") << "without an icon of its own, a kind shows its first worn sprite";
    bare.IconSprite = "icon";
    EXPECT_EQ(bare.GetIcon(), "icon");
}

TEST_F(ItemModelTest, SocketsTakeEachOrbOnceAndNoListThatDoesNotFit) {
    WearableItem kind;
    kind.Sockets = 2;
    kind.StaticOrbIds = {9};
    WearableItemData item(kind);
    // Three orbs do not fit two sockets, and the list is refused whole instead of being cut to the
    // first two. The tooltip still shows both sockets empty, and the built-in orb 9 takes up
    // neither.
    item.SetOrbs({1, 2, 3});
    EXPECT_EQ(item.GetTooltipData().at(1).Content,
              "Sockets: 2\n" + PassiveCatalog::Instance().Find(9)->GetShortDescription());
    item.SetOrbs({4, 4});
    // The second 4 is dropped and its socket stays empty, which is written as -1.
    EXPECT_THAT(item.GetSockets(), ElementsAre(4, -1));
    // Here the socket comes first and the orb second, while DetachOrb goes by the orb. The sockets
    // pass from (4, -1) through (4, 5) to (-1, 5).
    item.AttachOrb(1, 5);
    item.DetachOrb(4);
    // Empty sockets are left out, and the built-in orb follows those that were attached.
    EXPECT_THAT(item.GetOrbIds(true), ElementsAre(5, 9));
}

TEST_F(ItemModelTest, AnOrbOfARarityOrTypeWithoutAPictureTakesTheFirst) {
    EXPECT_EQ(OrbsHelper::GetOrbSprite(static_cast<Rarity>(9)), OrbsHelper::GetOrbSprite(Rarity::Common));
    EXPECT_EQ(OrbsHelper::GetTypeSprite(static_cast<OrbType>(99)), OrbsHelper::GetTypeSprite(OrbType::Damage));
    // Without this line the two checks above would also pass if every rarity shared one picture.
    EXPECT_NE(OrbsHelper::GetOrbSprite(Rarity::Heroic), OrbsHelper::GetOrbSprite(Rarity::Common));
}

TEST_F(ItemModelTest, TheOrbsRecordLosesOnlyItsMalformedEntries) {
    const std::vector<BuildSaveOrb> orbs{{12, {3, 7}}, {40, {5}}};
    EXPECT_EQ(FormatItemOrbs(orbs), "12x3z7z_40x5z_");
    // Entry by entry: "12" has no orbs part, "12x" has no orbs, and the third gives 3 and 7
    // without its -1. The empty entry is skipped, "12x9z" comes too late because item 12 is
    // already read, and "41x6z" lacks its closing underscore, so a record cut off at the end loses
    // its last entry.
    EXPECT_EQ(ParseItemOrbs("12_12x_12x3z-1z7z__12x9z_40x5z_41x6z"), orbs);
}

TEST_F(ItemModelTest, APriceAddsOreForEachPointOfEachGrowingStat) {
    // The rows are chosen to collide: one ore twice for a rarity, one stat twice, a currency row
    // that adds nothing to the price and a row of another rarity.
    const ItemUpgradePricesData table{
        .Rarity = {{Rarity::Rare, 1, "ores", 7},
                   {Rarity::Rare, 2, "ores", 1},
                   {Rarity::Rare, 1, "ores", 3},
                   {Rarity::Rare, 0, "SC", 50},
                   {Rarity::Rare, 0, "EN", 9},
                   {Rarity::Epic, 1, "ores", 99}},
        .Stats = {
            {"HP", "ores", 1, 2}, {"HP", "ores", 4, 9}, {"AP", "ores", 4, 1}, {"MagialResistance", "ores", 3, 1}}};

    const ItemCraftPrice price =
        ItemPrices::GetRarityStep(table, Rarity::Rare, {.HP = 40, .AP = -5, .MagicalResistance = 0.15f});
    EXPECT_THAT(price.CurrencyPrices, ElementsAre(CurrencyPrice{CurrencyType::Soft, 50}));
    // In 32 bits 0.15 is just above fifteen per cent, and the server has to agree. Two rows of one ore for the rarity
    // are two lines of the price; what the stats add goes onto the first of them.
    EXPECT_THAT(price.OrePrices, ElementsAre(OrePrice{1, 87}, OrePrice{2, 1}, OrePrice{1, 3}, OrePrice{3, 16}));

    // Each ore row is halved by itself and rounded down: 87 gives 43, 3 gives 1 and 16 gives 8.
    // The single piece of ore 2 becomes 0 and its row disappears, and currency is never part of
    // the result.
    const ItemCraftPrice reward = ItemPrices::CutPrice(price, 0.5f);
    EXPECT_THAT(reward.CurrencyPrices, IsEmpty());
    EXPECT_THAT(reward.OrePrices, ElementsAre(OrePrice{1, 43}, OrePrice{1, 1}, OrePrice{3, 8}));
}

TEST_F(ItemModelTest, AnUpgradeListsTheStatsThatBecomeSomethingElseWithTheOldValueInItsSignsColour) {
    ObscuredStats now, next;
    // One stat for each case: growing from a value, growing from zero, unchanged, and falling to
    // zero. Only the first two produce a row.
    now.MaxHP = 5, next.MaxHP = 7;
    now.MaxAP = 0, next.MaxAP = 1;
    now.MaxMP = 2, next.MaxMP = 2;
    now.PhysicalDamagePer = 0.1f, next.PhysicalDamagePer = 0;
    std::vector<std::string> lines;
    for (const ui::Props& row : StatLines::DescribeChanges(now, next))
        lines.push_back(row["value"].Text() + ">" + row["next"].Text() + " " + row["valueColor"].Text());
    const std::string white = BuildStatItems::GetOpaqueStatItemColor("0");
    EXPECT_THAT(lines, testing::ElementsAre("+5>+7 " + BuildStatItems::GetOpaqueStatItemColor("+5"), "0>+1 " + white));
    // Makes sure that the two colours differ, since otherwise the comparison above would say
    // nothing about which value picked the colour.
    EXPECT_NE(BuildStatItems::GetOpaqueStatItemColor("+5"), white);
}

TEST_F(ItemModelTest, APriceLineShowsTheWholeAmountOwnedAndMarksAShortfall) {
    EXPECT_EQ(PriceItemUI::FormatOwnedOverPrice(5, 5), "5/5");
    // Only the owned amount is coloured, and owning exactly the price is no shortfall.
    EXPECT_EQ(PriceItemUI::FormatOwnedOverPrice(3, 5), "<color=#F57157>3</color>/5");
    EXPECT_EQ(PriceItemUI::FormatOwnedOverPrice(250000, 300000), "<color=#F57157>250000</color>/300000");
}

TEST_F(ItemModelTest, MatchesFindOresUpToTheirTierAndNoHigher) {
    using enum AdventureRegion;
    const OreCatalog& ores = OreCatalog::Instance();
    // ranges::max needs at least one element, so the list handed in must not be empty.
    const auto highest = [](const std::vector<const Ore*>& nodes) {
        return std::ranges::max(nodes, {}, &Ore::Rarity)->Rarity;
    };
    for (const auto& [region, difficulty, tier] : {std::tuple{Dodezi_3, Difficulty::Normal, Rarity::Common},
                                                   {Dodezi_2, Difficulty::Nightmare, Rarity::Epic},
                                                   {Vuzez_1, Difficulty::Normal, Rarity::Rare},
                                                   {Vuzez_1, Difficulty::Hard, Rarity::Heroic},
                                                   {Zado_3, Difficulty::Normal, Rarity::Epic},
                                                   {HalfCompletion, Difficulty::Normal, Rarity::Heroic}}) {
        // A draw of 200 nodes is large enough for the top tier to turn up, so the test checks that
        // the tier is reached as well as that it is not exceeded.
        const auto nodes = ores.GetAdventureMatchOres(region, difficulty, 200, 200);
        ASSERT_EQ(nodes.size(), 200u);
        EXPECT_EQ(highest(nodes), tier) << EnumName(region) << EnumName(difficulty);
    }
    // The floors sit at the borders: 6 is the last with Common alone, 7 brings Rare, and one floor
    // separates Epic at 19 from Heroic at 20.
    for (const auto& [floor, tier] :
         {std::pair{6, Rarity::Common}, {7, Rarity::Rare}, {19, Rarity::Epic}, {20, Rarity::Heroic}})
        EXPECT_EQ(highest(ores.GetTowerMatchOres(floor, 200, 200)), tier) << floor;
    // Values that name no region get the lowest tier even on Hard, so a bad region cannot hand out
    // rare ore.
    for (const int unknown : {12, -1})
        EXPECT_EQ(OreCatalog::GetMaxRarity(static_cast<AdventureRegion>(unknown), Difficulty::Hard), Rarity::Common);
}

TEST_F(ItemModelTest, TierOddsAreThresholdsInAnyOrderTheyAreGiven) {
    // The numbers are upper bounds of one draw between 0 and 1, not weights. Up to 0.1 is Common,
    // from there to 0.2 is Rare and the rest is Heroic, so Rare gets a tenth of the draws and not
    // a fifth. The list is given from the highest down, so the code has to order it first.
    const AdventureOreChances odds{.OreChances = {{Rarity::Heroic, 1}, {Rarity::Rare, 0.2f}, {Rarity::Common, 0.1f}}};
    std::map<Rarity, int> drawn;
    for (int draw = 0; draw < 1000; ++draw)
        ++drawn[odds.DrawRarity()];
    // The spread of such a count is about 10 in 1000 draws, so a margin of 40 almost never fails
    // by chance.
    EXPECT_NEAR(drawn[Rarity::Common], 100, 40);
    EXPECT_NEAR(drawn[Rarity::Rare], 100, 40);
    EXPECT_NEAR(drawn[Rarity::Heroic], 800, 60);
}

TEST_F(ItemModelTest, EveryOrbHasARecipeAndEveryPriceNamesRealOres) {
    const OreCatalog& ores = OreCatalog::Instance();
    const OrbCraftPrices recipes = Content::Load("items/orb-prices.json").Json();
    for (const PassiveSkill* orb : PassiveCatalog::Instance().All()) {
        const OrbCraftPrice* recipe = recipes.Find(orb->Id);
        // Stops the test here because the loop below reads through the pointer.
        ASSERT_TRUE(recipe) << orb->PassiveName;
        for (const OrePrice& row : recipe->Prices)
            EXPECT_TRUE(ores.Find(row.Id)) << orb->PassiveName;
    }
    const ItemUpgradePricesData table = Content::Load("items/upgrade-prices.json").Json();
    std::set<std::string> looks;
    for (const WearableItem& kind : WearableCatalog::Instance().All()) {
        // insert reports false when the icon is in the set already, which names the second of two
        // kinds that look alike.
        EXPECT_TRUE(looks.insert(kind.IconSprite).second) << kind.Name << " looks like another item";
        // Which stats grow decides which ore rows a price draws on, so every kind is priced at
        // every rarity.
        for (const Rarity rarity : EnumValues<Rarity>()) {
            for (const OrePrice& row :
                 ItemPrices::GetRarityStep(table, rarity, ConvertToDataHolder(kind.Stats.Increase)).OrePrices)
                EXPECT_TRUE(ores.Find(row.Id)) << kind.Name;
        }
    }
}

} // namespace

/*
 * Tests what a player can be given and what things cost: rewards and their names, bundles, chests,
 * loot rolls and chances, and the balances of gold, gems, tickets and energy. Rewards are looked
 * up by name in one shared catalog, so a test that changes one works on a copy. Tests of balances
 * log in with an account of known amounts, act on a manager such as PlayerCurrency or GameEnergy,
 * and compare the game's figure with Stored(), the server's record. Some changes stay in the game
 * and others reach the server, and the tests keep the two apart.
 */
#include "contract/rewards/LootData.h"
#include "contract/rewards/RewardNames.h"
#include "contract/rewards/SealedRewards.h"
#include "engine/core/Log.h"
#include "foundation/tooltips/TooltipData.h"
#include "hero/skills/Skills.h"
#include "liveops/store/StoreItemsData.h"
#include "rewards/chests/Chest.h"
#include "rewards/chests/Chests.h"
#include "rewards/currency/PlayerCurrency.h"
#include "rewards/currency/Tickets.h"
#include "rewards/eggs/EggTrackers.h"
#include "rewards/eggs/Eggs.h"
#include "rewards/energy/GameEnergy.h"
#include "rewards/loot/LootTables.h"
#include "rewards/loot/LootUtility.h"
#include "rewards/obtainables/ContainerItems.h"
#include "rewards/obtainables/ObtainableCatalog.h"
#include "rewards/obtainables/ObtainableHelper.h"
#include "rewards/obtainables/ObtainableItems.h"
#include "rewards/obtainables/ResourceItems.h"
#include "rewards/tile/LootItemUI.h"
#include "session/login/BackendAuthentication.h"
#include "support/SessionTest.h"

namespace {

using Json = nlohmann::json;
using testing::ElementsAre;

// Keeps the order of the names and their repeats: a name given twice gives two entries of the same
// catalog reward.
Obtainables Rewards(std::initializer_list<const char*> names) {
    Obtainables rewards;
    for (const char* name : names)
        rewards.push_back(ObtainableCatalog::Instance().Find(name));
    return rewards;
}

// Each entry is dereferenced, so the list may hold no null.
std::vector<std::string> Names(const Obtainables& rewards) {
    std::vector<std::string> names;
    for (const Obtainable& reward : rewards)
        names.push_back(reward->GetName());
    return names;
}

using ObtainablesTest = SessionTest;

TEST_F(ObtainablesTest, MergingStacksLikeRewardsKindByKindAndLeavesTheAssetsAlone) {
    // The sums are 10 + 25 gold, 1 + 2 tickets, 1 + 3 wooden chests and twice 7 skill shards. Eggs
    // stack by rarity, so two common ones join and the epic one stays alone. Upgrade kits do not
    // stack and remain two entries. The result is ordered by kind, with currencies first, and not
    // by the order given here.
    Obtainables rewards = Rewards({"upgrade-kit", "ticket", "gold-10", "chest-wood", "gems-5", "gold-25", "tickets-2",
                                   "chests-wood-3", "upgrade-kit", "stray-shards", "stray-shards"});
    for (const Rarity rarity : {Rarity::Common, Rarity::Epic, Rarity::Common})
        rewards.push_back(ObtainableEggItem::Make(Eggs::GetEggType(rarity)));
    EXPECT_THAT(Names(ObtainableHelper::MergeItems(rewards)),
                ElementsAre("35 gold", "5 gems", "2 Speckled Eggs", "Gilded Egg", "3 tickets", "4 Wooden Chests",
                            "14 skill shards", "Upgrade Kit", "Upgrade Kit"));
    // The entries belong to the catalog. If merging added the 25 to this one, each later user of
    // gold-10 would receive 35.
    EXPECT_EQ(rewards[2]->GetAmount(), 10);
}

TEST_F(ObtainablesTest, ContentCannotNameWhatIsMissingOrWouldBeLost) {
    // Dumping the name as JSON gives the quoted text that content would hold. Reading throws
    // instead of returning null. The pet shards do exist in the catalog, since another test finds
    // them there, and content may still not name them.
    for (const char* name : {"gold-7", "skill:9999", "skill:x", "avatar:100", "wearable:1", "pet-shards-rare-3"})
        EXPECT_THROW(ObtainableCatalog::Read(ContentNode::Parse(Json(name).dump(), "test")), ContentError) << name;
}

TEST_F(ObtainablesTest, ABundleOfSkillsStrikesOutWhatIsOwnedAndSellsOutWithTheLast) {
    LogInWithAllManagers(Json::object());
    ObtainableBundleItem bundle;
    bundle.Items = Rewards({"skill:2", "skill:17"});
    // The new account already owns skill 2, which is struck through, but not skill 17, which is
    // underlined.
    EXPECT_THAT(bundle.GetInfoDescription(),
                testing::MatchesRegex("Contains <color=.*><s>.*</s></color>, .*<u>.*</u></color>"));
    EXPECT_TRUE(bundle.IsAvailable());
    // This adds skill 17, the only one the player lacked. Nothing in the bundle is left to gain,
    // so it sells out, and obtaining skill 17 by itself is refused.
    bundle.Obtain();
    EXPECT_FALSE(bundle.IsAvailable());
    EXPECT_FALSE(bundle.Items[1]->Obtain());
    bundle.InfoDescription = "A pack of two";
    EXPECT_THAT(bundle.GetInfoDescription(), testing::StartsWith("Contains ")) << "always its contents";
    bundle.Items.push_back(nullptr);
    EXPECT_TRUE(bundle.IsAvailable()) << "a missing entry keeps it on sale";
}

TEST_F(ObtainablesTest, AChestIsCalledByItsNameAndFoundByItsAssetName) {
    // The name is written for display and carries the count, while the description uses the
    // asset's name without space or count: three silver chests still read "You found SilverChest".
    const struct {
        const char* reward;
        const char* name;
        const char* found;
    } cases[] = {
        {"chest-wood", "Wooden Chest", "You found WoodenChest"},
        {"chests-silver-3", "3 Silver Chests", "You found SilverChest"},
        {"chest-armoury", "Armoury Chest", "You found ArmouryChest"},
    };
    for (const auto& c : cases) {
        const Obtainable reward = ObtainableCatalog::Instance().Find(c.reward);
        EXPECT_EQ(reward->GetName(), c.name);
        EXPECT_EQ(reward->GetObtainedDescription(true), c.found);
    }
}

TEST_F(ObtainablesTest, OnlyALootChestSaysWhatItHolds) {
    const Chest& wooden = *Chests::GetChestType(1);
    EXPECT_EQ(wooden.GetInfoString(), wooden.Description);
    EXPECT_NE(wooden.GetInfoString(), "");
    for (const int kind : {4, 5})
        EXPECT_EQ(Chests::GetChestType(kind)->GetInfoString(), "") << kind;
}

TEST_F(ObtainablesTest, PetShardsAreDescribedByTheirAsset) {
    // The copy keeps the changed description out of the shared catalog, where other tests would
    // see it.
    const auto shards = std::make_shared<ObtainablePetShardItem>(
        *ObtainableCatalog::Instance().Find("pet-shards-rare-3")->As<ObtainablePetShardItem>());
    shards->InfoDescription = "Feeds a rare pet.";
    EXPECT_EQ(shards->GetInfoDescription(), "Feeds a rare pet.");
    EXPECT_EQ(shards->GetTooltipData().at(0).Content, "Feeds a rare pet.");
}

TEST_F(ObtainablesTest, ChestsTakenAwayLocallyAreAnnouncedAndNotReported) {
    LogInWithAllManagers({{"ReadOnlyData", {{"chest_1", 2}}}});
    int updates = 0;
    const Tracked watch;
    Find<Chests>()->OnChestsUpdated.Subscribe(&watch, [&] { ++updates; });
    // The count drops from 2 to 1 and one update is raised, but the server is not told, so the
    // relaunch brings both chests back.
    Find<Chests>()->RemoveChestsLocal(*Chests::GetChestType(1), 1);
    EXPECT_EQ(Find<Chests>()->GetTotalChests(1), 1);
    EXPECT_EQ(updates, 1);
    Relaunch();
    EXPECT_EQ(Find<Chests>()->GetTotalChests(1), 2);
}

TEST_F(ObtainablesTest, EveryLootRowNamesARewardThatExists) {
    LogInWithAllManagers();
    // A missing entry makes value() throw, so the test fails instead of running without tables.
    const LootData loot = Json::parse(Find<BackendAuthentication>()->Info().FindTitleData("loot_tables_3").value());
    for (const ModeLootData& mode : loot.Data) {
        for (const LootTable& table : mode.LootTables)
            EXPECT_EQ(Find<LootTables>()->GetLootTableItems(mode.Mode, table.Id).size(), table.Items.size())
                << table.Id;
    }
}

TEST_F(ObtainablesTest, ARollKeepsTheFirstRewardsThatThePlayerCanUse) {
    LogInWithAllManagers(Json::object());
    const Obtainables rolled =
        Rewards({"skill:2", "wearable:1001", "wearable:1002", "iron-3", "chest-wood", "egg-common", "gold-10"});
    // Of the seven, the owned skill 2 and the second wearable are passed over, and the next ones
    // fill the four places in their order, so gold-10 comes too late.
    EXPECT_THAT(LootUtility::PickNonOwnedRewards(rolled, 4, 1),
                ElementsAre(rolled[1], rolled[3], rolled[4], rolled[5]));
    // With -3 as the last argument even the first wearable is passed over, which makes iron-3 the
    // first pick.
    EXPECT_THAT(LootUtility::PickNonOwnedRewards(rolled, 1, -3), ElementsAre(rolled[3]));
}

TEST(LootTileTest, ARecipeShowsItsGlyphInTheUncraftedColourWithoutAnAmountAndACompanionItsHeadScale) {
    const struct {
        const char* Reward;
        const char* Amount;
        const char* GlyphTint;
        ui::Value HeadScale;
        // Cases that leave this out expect an empty value in the row.
        ui::Value Rotation = {};
    } cases[] = {
        {"recipe:3", "", "#96000000", {}},    {"gold-10", "10", "", {}},          {"companion:1", "", "", 1.0},
        {"wearable:1301", "", "", {}, -45.0}, {"wearable:1101", "", "", {}, 0.0},
    };
    for (const auto& expected : cases) {
        const Obtainable reward = ObtainableCatalog::Instance().Find(expected.Reward);
        ASSERT_TRUE(reward) << expected.Reward;
        const ui::Props row = LootItemUI::Row(*reward);
        EXPECT_EQ(row["amount"].Text(), expected.Amount) << expected.Reward;
        EXPECT_EQ(row["innerTint"].Text(), expected.GlyphTint) << expected.Reward;
        EXPECT_EQ(row["headScale"], expected.HeadScale) << expected.Reward;
        EXPECT_EQ(row["iconRotation"], expected.Rotation) << expected.Reward;
    }
    EXPECT_EQ(LootItemUI::Row(*ObtainableCurrencyItem::Make(CurrencyType::Soft, 250000))["amount"].Text(), "250000")
        << "a badge writes the whole amount";
}

TEST_F(ObtainablesTest, WithoutLootTablesEveryQueryIsEmpty) {
    // Nothing has been loaded here. The multiplier is then a neutral 1, and the chance is -1, the
    // same mark that LootData gives for a row without a chance.
    const LootTables tables;
    EXPECT_TRUE(tables.GetLootTableItems("Adventure", "Dodezi_1").empty());
    EXPECT_EQ(tables.GetRateMultiplier(2), 1);
    EXPECT_EQ(tables.GetLootChance({.Chance = 0.5f}, 0), -1);
}

TEST(LootChanceTest, ChancesFollowDifficultyLuckAndProgression) {
    // The mode Tower adds 0.01 for each step of progression, and the multipliers by difficulty are
    // 1 and 2.
    const LootData loot{{{"Tower", 0.01}}, {{1, 2}}};
    const LootTableItem row{.Chance = 0.1f, .Min = 5, .Max = 20};
    // 0.1 is doubled by difficulty 1, and luck and membership together multiply it by 3.5, which
    // gives 0.7.
    EXPECT_NEAR(loot.GetChance(row, 1, {.MagicFind = 2000, .IsMember = true}), 0.7, 1e-6);
    // Progression 9 is four steps above Min 5, so 0.04 is added to 0.1. The negative MagicFind
    // takes nothing off.
    EXPECT_NEAR(loot.GetChance(row, 0, {.MagicFind = -500}, "Tower", 9), 0.14, 1e-6);
    EXPECT_NEAR(loot.GetChance({.Chance = 0.1f}, 0, {}, "Tower", 0), 0.11, 1e-6);
    // Doubling 0.6 would give 1.2, so the chance is capped at 1.
    EXPECT_EQ(loot.GetChance({.Chance = 0.6f}, 1, {}), 1);
    // 4 and 21 lie just outside the range from 5 to 20. Such a row has no chance at all, marked by
    // -1 and not by 0; the same holds for a row with no chance set and for a mode the data does
    // not know.
    for (const int outside : {4, 21})
        EXPECT_EQ(loot.GetChance(row, 0, {}, "Tower", outside), -1);
    EXPECT_EQ(loot.GetChance({}, 0, {.IsMember = true}), -1);
    EXPECT_EQ(loot.GetChance(row, 0, {}, "Raid", 9), -1);
}

TEST(LootChanceTest, ChancesAreWrittenInTheirColours) {
    // The number loses its leading zero below one percent and any decimals it does not need: 0.004
    // is .4%, 0.125 is 12.5% and 0.3 is 30%. The colour follows the size of the chance.
    for (const auto& [chance, text] : {std::pair{0.004, "<color=#C34B4B>.4%"},
                                       {0.125, "<color=orange>12.5%"},
                                       {0.3, "<color=#A6A6A6>30%"},
                                       {0.5, "<color=#0096B3>50%"},
                                       {1, "<color=#53BC62>100%"}})
        EXPECT_EQ(LootUtility::GetLootChanceString(chance), std::string("Loot Rate: ") + text + "</color>");
    EXPECT_EQ(LootUtility::GetLootChanceString(-0.02), "Loot Rate: <color=#C34B4B>-2%</color>")
        << "the panels leave out a row without a chance themselves";
    // The lines run from Common upward whatever the order given. Common reads 60% although 0.5 was
    // passed, because it takes what the others leave: 100 - 30 - 10.
    EXPECT_EQ(LootUtility::GetRarityString({{Rarity::Epic, 0.1f}, {Rarity::Common, 0.5f}, {Rarity::Rare, 0.3f}}),
              "<color=#A6A6A6>Common:</color> 60%\n<color=#0096B3>Rare:</color> 30%\n<color=purple>Epic:</color> 10%");
}

using BalancesTest = SessionTest;

TEST_F(BalancesTest, APriceIsCheckedAndTakenRowByRow) {
    using enum CurrencyType;
    LogInWithAllManagers({{"Currencies", {{"SC", 100}, {"HC", 5}}}});
    const Ref<PlayerCurrency> purse = Find<PlayerCurrency>();
    // A price one above the balance is refused whole, and the balance is not drawn down to zero.
    EXPECT_FALSE(purse->Decrease(101, Soft, true));
    EXPECT_FALSE(purse->IsDesyncedOnServer(Soft)) << "nothing was taken";
    EXPECT_FALSE(purse->HasEnoughCurrency({{Soft, 50}, {Hard, 6}}));
    // Together the rows ask for 120 of 100 gold. A yes therefore does not promise that a list
    // naming one currency twice can be paid in full.
    EXPECT_TRUE(purse->HasEnoughCurrency({{Soft, 60}, {Soft, 60}})) << "each row alone";
    EXPECT_FALSE(purse->HasEnoughCurrency({{PvPToken, 0}})) << "the list reads only the rows of gold and gems";
    EXPECT_TRUE(purse->HasEnoughCurrency(std::vector<CurrencyPrice>{}));

    // From 100 gold and 5 gems, the first row leaves 40 gold, 6 gems are not covered, and neither
    // is the second 60. An uncovered row is skipped without undoing the others, so the return
    // value does not tell whether the price was paid.
    EXPECT_TRUE(purse->Decrease({{Soft, 60}, {Hard, 6}, {Soft, 60}})) << "always true";
    EXPECT_EQ(purse->GetAmount(Soft), 40) << "the second row of gold was not covered";
    EXPECT_EQ(purse->GetAmount(Hard), 5);
    EXPECT_TRUE(purse->Decrease({{Soft, 40}, {Hard, 2}}));
    EXPECT_EQ(purse->GetAmount(Soft), 0);
    EXPECT_EQ(Stored()["Currencies"]["HC"], 3);
    // Three figures are in play: the game and the server's record hold 3 gems, while the figure
    // from the login still says 5. That difference is what counts as desynced.
    EXPECT_EQ(purse->GetAmountInServer(Hard), 5) << "the login balance stays as it was loaded";
    EXPECT_TRUE(purse->IsDesyncedOnServer(Hard));
}

TEST_F(BalancesTest, EachLoginOnlyAddsToWhatIsBoughtAndWhatTheWindowsShow) {
    LogInWithAllManagers();
    const Ref<StoreItemsData> store = Find<StoreItemsData>();
    const size_t windows = store->DisplayItemsMap.size();
    ASSERT_GT(windows, 0);
    // No login brings this mark, so finding it afterwards shows that the list was added to and not
    // built anew.
    store->BoughtItems.push_back(-5);
    const Ref<BackendAuthentication> login = Find<BackendAuthentication>();
    // Raising the event by hand repeats the login's effects within one session, with the same
    // data.
    login->OnAuthenticated.Raise(*login);
    EXPECT_THAT(store->BoughtItems, testing::Contains(-5));
    EXPECT_EQ(store->DisplayItemsMap.size(), 2 * windows) << "the second login's windows come on top";
}

TEST_F(BalancesTest, ACatalogIdIsReadUpToItsSecondPartAndAnythingElseIsAProductId) {
    LogInWithAllManagers();
    const Ref<ObtainableItems> items = Find<ObtainableItems>();
    const Obtainable refill = ObtainableCatalog::Instance().Find("energy-refill");
    const Obtainable numberless = items->GetItem(0, false);
    ASSERT_TRUE(numberless) << "the first avatar has id 0";
    // After the prefix o_ only the second part is read, so o_600 and o_600_extra give the same
    // item, and a part that is no number counts as 0. Text without the prefix is looked up as a
    // product id, so a bare 600 finds nothing.
    const std::pair<const char*, Obtainable> cases[] = {
        {"o_600", refill}, {"o_600_extra", refill},  {"o_abc", numberless}, {"energy_refill", refill},
        {"600", nullptr},  {"companion_7", nullptr}, {"", nullptr},
    };
    for (const auto& [id, found] : cases)
        EXPECT_EQ(items->GetItem(id, false), found) << '"' << id << '"';
}

TEST_F(BalancesTest, TheBackendsPricesAreWrittenOnTheAssetsThatEveryListShares) {
    LogInWithAllManagers();
    const Obtainables& shared = ObtainableCatalog::Instance().Items();
    // Counts the listings that found an item. Without it the test would pass even if no id could
    // be resolved and nothing had been compared.
    int priced = 0;
    for (const CatalogItem& listing : Find<BackendAuthentication>()->GetCatalogItems(RewardNames::CatalogClass)) {
        if (const Obtainable item = Find<ObtainableItems>()->GetItem(listing.ItemId, false)) {
            EXPECT_THAT(shared, testing::Contains(item)) << listing.ItemId;
            ++priced;
        }
    }
    EXPECT_GT(priced, 0);
}

TEST_F(BalancesTest, TicketsAndEnergyStopAtZeroAndEnergyComesBackWithTime) {
    LogInWithAllManagers({{"Currencies", {{"EN", 3}}}, {"ReadOnlyData", {{"tickets", 2}}}});
    // More is taken than there is, 3 of 2 tickets and 5 of 3 energy, and both stop at 0 instead of
    // going below. The server keeps the tickets as text, hence the quoted 0.
    Find<Tickets>()->UseTickets(3);
    Find<GameEnergy>()->SubtractEnergy(5);
    EXPECT_EQ(Find<Tickets>()->CurrentTickets, 0);
    EXPECT_EQ(Find<GameEnergy>()->CurrentEnergy, 0);
    EXPECT_EQ(Stored()["ReadOnlyData"]["tickets"], "0");

    Time::ShiftWallClock(std::chrono::hours(24));
    // After the day's jump one more interval is waited out, so the recharge gets its turn. Even a
    // whole day fills the energy no further than MaxRechargeEnergy.
    WaitSeconds(GameEnergy::RechargeInterval + 1);
    EXPECT_EQ(Find<GameEnergy>()->CurrentEnergy, Find<GameEnergy>()->MaxRechargeEnergy);
}

TEST_F(BalancesTest, ARechargeAddsEightyPastTheMaximumAndABoostItsAmount) {
    LogInWithAllManagers({{"Currencies", {{"EN", 75}}}});
    const Ref<GameEnergy> energy = Find<GameEnergy>();
    // The recorder has to exist before the rewards are obtained, since their log lines are what it
    // is asked for.
    const Log::Recorder log;
    for (const char* name : {"energy-refill", "energy-30"})
        ObtainableCatalog::Instance().Find(name)->Obtain();
    EXPECT_EQ(energy->CurrentEnergy, 75 + 80 + 30);
    EXPECT_THAT(log.Lines(), testing::Contains("[GameEnergy] AddEnergy: 30 | Total: 185"));
    EXPECT_THAT(log.Lines(), testing::Not(testing::Contains(testing::HasSubstr("AddEnergy: 80"))))
        << "a recharge is not a boost of 80";
    // Pending changes are saved first, so that the server's record can be compared with the game's
    // 185.
    SaveEverything();
    EXPECT_EQ(Stored()["Currencies"]["EN"], 185);
}

} // namespace

namespace {

TEST(EggTrackerTextTest, PutsTheCountInPlaceOfEveryX) {
    // An x is replaced wherever it stands, even inside a word, so "Box: x" becomes "Bo12: 12".
    // Text without one stays as it is.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"x", "12"}, {"x eggs", "12 eggs"}, {"Box: x", "Bo12: 12"}, {"", ""}, {"Eggs", "Eggs"}};
    for (const auto& [content, shown] : cases)
        EXPECT_EQ(EggTrackerText::Write(content, 12), shown) << content;
}

} // namespace

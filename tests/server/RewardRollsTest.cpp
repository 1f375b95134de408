/*
 * Compares what loot rolls, chests and eggs give with the chances that the title data shows to
 * players, and checks that holdings change when they should and otherwise stay as they were. The
 * statistical tests repeat a roll many times and allow four standard deviations around the
 * expected count. Chests are opened in two steps: a call without grants draws the contents, and a
 * call with grants takes the chests and hands over that same draw.
 */
#include "contract/rewards/LootData.h"
#include "contract/rewards/SealedRewards.h"
#include "support/ServerFixture.h"

#include <array>
#include <cmath>

namespace {

constexpr int kRolls = 2000;

class RewardRollsTest : public ServerFixture {
protected:
    // The value of a title data key is itself JSON in a string, so it is parsed a second time.
    Json TitleData(const std::string& key) {
        return Json::parse(Call("getTitleData", {{"Keys", {key}}})["Data"][key].get<std::string>());
    }

    // The request travels as JSON text inside the arguments, hence the dump.
    std::vector<LootTableItem> Roll(const std::string& table, int difficulty, int magicFind, int progression,
                                    const char* mode = "Adventure") {
        const Json request = {{"Mode", mode},
                              {"TableId", table},
                              {"Difficulty", difficulty},
                              {"MagicFind", magicFind},
                              {"Progression", progression}};
        return Call("rollLoot2", {{"request", request.dump()}}).get<LootRollResult>().Rewards;
    }

    /// Within four standard deviations.
    static void ExpectShare(int hits, int trials, double chance) {
        // For 2000 trials at a chance of 0.1 the expected count is 200 and the deviation about
        // 13.4, so 147 to 253 pass. At a chance of 0 or 1 nothing but the exact count does.
        EXPECT_NEAR(hits, trials * chance, 4 * std::sqrt(trials * chance * (1 - chance)));
    }
};

TEST_F(RewardRollsTest, LootDropsAtTheChancesShownAndGrantsNothing) {
    Prepare({{"ReadOnlyData", {{"member", "true"}}}});
    const Json before = Holdings();
    // The chances are worked out from the same title data a client reads, with the same
    // difficulty, magic find and progression as the rolls.
    const LootData loot = TitleData("loot_tables_3");
    const LootTable& table = loot.FindMode("Adventure")->LootTables.at(1);

    std::map<Json, int> drops;
    for (int roll = 0; roll < kRolls; ++roll) {
        for (const LootTableItem& row : Roll(table.Id, 1, 700, 5))
            ++drops[row];
    }
    for (const LootTableItem& row : table.Items)
        ExpectShare(drops[row], kRolls, std::max(0.0, loot.GetChance(row, 1, {700, true}, "Adventure", 5)));
    EXPECT_EQ(Holdings(), before);
}

TEST_F(RewardRollsTest, OnlyTheFirstRollOfAModeEachDayHasItsBonus) {
    constexpr int kDays = 500;
    constexpr int kFloor = 20;
    const LootData loot = TitleData("loot_tables_3");
    const ModeLootData& tower = *loot.FindMode("Tower");
    // Without a bonus the two rolls of a day would be alike and the test would prove nothing.
    ASSERT_GT(tower.FirstTimeBonus, 0);

    std::array<size_t, 2> drops{};
    for (int day = 0; day < kDays; ++day) {
        m_Now += std::chrono::days(1);
        m_Player = LogIn("daily");
        // A roll in the Adventure mode comes first, to show that it does not use up the bonus of
        // the Tower mode.
        Roll("Dodezi_1", 0, 0, 1);
        // The first element gathers the first Tower roll of each day, the second element the
        // repeated one.
        for (size_t& count : drops)
            count += Roll("Tower", 0, 0, kFloor, "Tower").size();
    }
    for (const bool isFirst : {true, false}) {
        const LootLuck luck{.Bonus = isFirst ? tower.FirstTimeBonus : 0};
        double mean = 0;
        double variance = 0;
        for (const LootTableItem& row : tower.FindTable("Tower")->Items) {
            const double chance = std::max(0.0, loot.GetChance(row, 0, luck, "Tower", kFloor));
            // The expected total is the sum of the rows' chances. Their variances may be added
            // because the rows are taken to drop independently of one another.
            mean += kDays * chance;
            variance += kDays * chance * (1 - chance);
        }
        EXPECT_NEAR(drops[isFirst ? 0 : 1], mean, 4 * std::sqrt(variance)) << isFirst;
    }
}

TEST_F(RewardRollsTest, PromisedCollectablesLeadTheAnswerAndAnUnknownTableDropsNothing) {
    const std::vector<LootTableItem> rows = Roll("Dodezi_1", 0, 10000, 3);
    // Must stop the test on failure, as front and back need a vector that is not empty.
    ASSERT_GT(rows.size(), 4);
    EXPECT_EQ(rows.front().CatalogClass, "Companion");
    EXPECT_FALSE(rows.back().IsWearable);
    EXPECT_TRUE(Roll("Nowhere", 0, 0, -1).empty());
}

TEST_F(RewardRollsTest, ChestsAndEggsDrawTheRaritiesShown) {
    // Exactly as many chests and eggs as the 400 batches of five use up, so each rarity is
    // measured over kRolls draws.
    Prepare({{"ReadOnlyData", {{"chest_2", kRolls}, {"egg_rare", kRolls}}}});
    const std::string noPets = R"({"Data":[]})";
    std::map<Rarity, int> fromChests;
    std::map<Rarity, int> fromEggs;
    for (int batch = 0; batch < kRolls / 5; ++batch) {
        for (const Rarity rarity : Call("openChests2", {{"chestId", 2}, {"amount", 5}, {"grants", Json::array()}})
                                       .get<OpenChestsResult>()
                                       .Rarities)
            ++fromChests[rarity];
        const Json eggs = {{"eggId", "rare"}, {"amount", 5}, {"petsLockedData", noPets}, {"petsUnlockedData", noPets}};
        // The first call passes the pet data and has no grants; the second opens the eggs, and its
        // rewards are the ones counted.
        Call("openEggs2", eggs);
        for (const OpenEggsResultItem& reward :
             Call("openEggs2", {{"eggId", "rare"}, {"amount", 5}, {"grants", Json::array()}})
                 .get<OpenEggsResult>()
                 .Rewards)
            ++fromEggs[reward.Rarity];
    }
    for (const LootRarity& shown : GetEffectiveRarities(TitleData("chest_2")["CategoryRarities"]))
        ExpectShare(fromChests[shown.Rarity], kRolls, shown.Chance);
    for (const LootRarity& shown : GetEffectiveRarities(TitleData("egg_rare")["CategoryRarities"]))
        ExpectShare(fromEggs[shown.Rarity], kRolls, shown.Chance);
}

TEST_F(RewardRollsTest, AnOpeningTakesTheChestsWithItsGrantsOrNothing) {
    Prepare({{"ReadOnlyData", {{"chest_2", 3}}}});
    const Json before = Holdings();
    const Json draw = {{"chestId", 2}, {"amount", 2}};
    // Drawing takes nothing, and a game that ends before opening finds the same contents again.
    const Json drawn = Call("openChests2", draw);
    // Asking again must not give a new draw, or a player could repeat the call until the contents
    // please.
    EXPECT_EQ(Call("openChests2", draw), drawn);
    EXPECT_EQ(Holdings(), before);

    // A refused grant refuses the whole opening, and one opening cannot carry another.
    Json opening = draw;
    // Three grants that must fail: a negative amount, an opening inside an opening, and an unknown
    // function.
    for (const Json& grant :
         {Json{{"function", "addCurrency2"}, {"arguments", {{"key", "SC"}, {"value", "-5"}}}},
          Json{{"function", "openChests2"}, {"arguments", {{"chestId", 2}, {"amount", 1}, {"grants", Json::array()}}}},
          Json{{"function", "noSuchFunction"}}}) {
        // The valid grant stands first, so unchanged holdings show that its 7 SC are undone when
        // the next grant fails.
        opening["grants"] = {{{"function", "addCurrency2"}, {"arguments", {{"key", "SC"}, {"value", "7"}}}}, grant};
        EXPECT_NE(ErrorOf("openChests2", opening), BackendErrorCode::None) << grant;
        EXPECT_EQ(Holdings(), before);
    }

    opening["grants"] = {{{"function", "addCurrency2"}, {"arguments", {{"key", "SC"}, {"value", "7"}}}}};
    Json opened = drawn;
    opened["Grants"] = {{{"success", true}}};
    // The answer is the earlier draw with the grants' results added, so what was shown before is
    // what is opened.
    EXPECT_EQ(Call("openChests2", opening), opened);
    const Json after = Holdings();
    // Three chests less two leave one.
    EXPECT_EQ(after["ReadOnlyData"]["chest_2"], "1");
    EXPECT_GE(after["Currencies"]["SC"].get<int>(), before["Currencies"].value("SC", 0) + 7);
    // The next chest has a draw of its own, and too few chests open nothing.
    EXPECT_EQ(Call("openChests2", opening), nullptr);
    EXPECT_EQ(Holdings(), after);
}

TEST_F(RewardRollsTest, NonsenseAndRepeatedMigrationsChangeNothing) {
    // Nine chests would cover the six asked for below, so that call is refused for its amount and
    // not for a lack of chests.
    Prepare({{"Currencies", {{"SH", 24}}}, {"ReadOnlyData", {{"chest_1", 9}, {"tickets", 1}}}});
    const Json before = Holdings();
    const std::pair<const char*, Json> refused[] = {
        {"openChests2", {{"chestId", 1}, {"amount", 6}}},
        {"openChests2", {{"chestId", 1}, {"amount", -1}}},
        {"openChests2", {{"chestId", 99}, {"amount", 1}}},
        {"addChests2", {{"chests", R"({"Data":[{"Id":1,"Value":1},{"Id":1,"Value":-5}]})"}, {"initial", false}}},
        {"addEggs2", {{"eggs", R"({"Data":[{"Id":"dragon","Value":1}]})"}, {"initial", false}}},
        {"updateTickets", {{"amount", -3}, {"add", false}, {"initial", false}}},
        {"purchaseSkill", {{"rarity", 4}}},
    };
    for (const auto& [function, arguments] : refused)
        EXPECT_NE(ErrorOf(function, arguments), BackendErrorCode::None) << arguments;
    // A well-formed purchase that cannot be made answers success false instead of an error.
    EXPECT_EQ(Call("purchaseSkill", {{"rarity", 0}})["success"], false);
    // The player already holds a ticket, so an initial amount sent again must not be added.
    Call("updateTickets", {{"amount", 4}, {"add", true}, {"initial", true}});
    EXPECT_EQ(Holdings(), before);
}

} // namespace

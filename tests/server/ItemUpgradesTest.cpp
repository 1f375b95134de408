/*
 * Checks what players pay to improve items, orbs, pets and companions, and that a refused request
 * changes nothing. Each test first sets up goods and currencies directly, then calls a server
 * function and compares the stored result. Requests name the step they start from, so a stale or
 * repeated one can be told apart. Refusals by a rule are answers with success false, while
 * malformed ores are errors.
 */
#include "support/ServerFixture.h"

namespace {

// The first step of the Recruit's Sword costs 300 gold, 8 copper and 14 iron.
constexpr const char* kSword = "1301";
constexpr const char* kAntlers = "2101";

class ItemUpgradesTest : public ServerFixture {
protected:
    static Json OresOf(int copper, int iron) {
        return {{"Data", {{{"Id", 1}, {"Value", copper}}, {{"Id", 2}, {"Value", iron}}}}};
    }

    void Give(const char* itemId, Json customData = Json::object()) {
        Prepare({{"Inventory", Json::array({{{"ItemId", itemId}, {"CustomData", customData}}})}});
    }
    void SetRecord(const char* key, const Json& value) { Prepare({{"ReadOnlyData", {{key, value}}}}); }
    void SetGold(int gold) { Prepare({{"Currencies", {{"SC", gold}}}}); }
    // Records are kept as JSON text inside the holdings, so they need a second parse before they
    // can be compared.
    Json Record(const char* key) { return Json::parse(Holdings()["ReadOnlyData"][key].get<std::string>()); }

    Json Item(const char* itemId) {
        const Json holdings = Holdings();
        for (const Json& item : holdings["Inventory"]) {
            if (item["ItemId"] == itemId)
                return item;
        }
        throw std::runtime_error("the item is not owned");
    }
    // Looks the item up among m_Player's holdings, even when the request is then sent by someone
    // else.
    Json On(const char* itemId, const char* step, int value) {
        return {{"itemInstanceId", Item(itemId)["ItemInstanceId"]}, {step, value}};
    }

    // Comparing the complete holdings also catches a price that was taken in part before the
    // refusal.
    void ExpectRefused(const char* function, const Json& arguments) {
        const Json before = Holdings();
        EXPECT_EQ(Call(function, arguments)["success"], false) << function << arguments;
        EXPECT_EQ(Holdings(), before) << function << arguments;
    }
};

TEST_F(ItemUpgradesTest, ARarityStepTakesItsWholePriceOrNothing) {
    Give(kSword);
    // Each row is exactly one short in one of the three: gold, copper or iron.
    for (const auto& [gold, copper, iron] : {std::tuple{299, 8, 14}, {300, 7, 14}, {300, 8, 13}}) {
        SetGold(gold);
        SetRecord("ores", OresOf(copper, iron));
        ExpectRefused("upgradeItem", On(kSword, "rarity", 0));
    }

    // The 300 gold of the last round are still there. One spare copper shows that the price is
    // taken and not the whole stock: 9 - 8 = 1 and 14 - 14 = 0.
    SetRecord("ores", OresOf(9, 14));
    EXPECT_EQ(Call("upgradeItem", On(kSword, "rarity", 0))["success"], true);
    EXPECT_EQ(Item(kSword)["CustomData"]["Rarity"], "1");
    EXPECT_EQ(Holdings()["Currencies"]["SC"], 0);
    EXPECT_EQ(Record("ores"), OresOf(1, 0));
}

TEST_F(ItemUpgradesTest, OnlyTheCallersOwnWearableRisesAndOnlyByTheStepNamed) {
    const Json rich = {{"Currencies", {{"SC", 99999}}}, {"ReadOnlyData", {{"ores", OresOf(999, 999)}}}};
    Prepare(rich);
    Give(kSword);
    Give("companion_1");
    const LoginResult stranger = LogIn("stranger");
    Prepare(stranger, rich);

    Prepare(stranger, {{"Inventory", Json::array({{{"ItemId", kAntlers}}})}});
    const Json before = Holdings();
    const Json strangers = Holdings(stranger);
    // The stranger has plenty of gold and ores, so the refusal can only be about the sword's
    // owner.
    EXPECT_EQ(CallAs(stranger, "upgradeItem", On(kSword, "rarity", 0))["success"], false);
    const Json theirs = strangers["Inventory"][0]["ItemInstanceId"];
    // One foreign id spoils the whole list: the stranger's own item must stay as well. Sent alone,
    // it is removed below.
    EXPECT_EQ(
        CallAs(stranger, "removeItems", {{"itemInstanceIds", {theirs, Item(kSword)["ItemInstanceId"]}}})["success"],
        false);
    EXPECT_EQ(Holdings(), before);
    EXPECT_EQ(Holdings(stranger), strangers);
    EXPECT_EQ(CallAs(stranger, "removeItems", {{"itemInstanceIds", {theirs}}})["success"], true);

    ExpectRefused("upgradeItem", On("companion_1", "rarity", 0));
    EXPECT_EQ(Call("upgradeItem", On(kSword, "rarity", 0))["success"], true);
    // The sword is at rarity 1 now, so a repeated request from 0 is refused and does not pay for a
    // second step.
    ExpectRefused("upgradeItem", On(kSword, "rarity", 0));
    Give(kSword, {{"Rarity", 3}});
    ExpectRefused("upgradeItem", On(kSword, "rarity", 3));
}

TEST_F(ItemUpgradesTest, ATierNeedsAHeroicItemOfASetAndAKit) {
    SetRecord("upgrade_kits", 5);
    Give(kSword, {{"Rarity", 3}});
    Give(kAntlers);
    // The sword has the rarity but belongs to no set; the antlers belong to one but lack the
    // rarity.
    ExpectRefused("upgradeItemTier", On(kSword, "currentTier", 1));
    ExpectRefused("upgradeItemTier", On(kAntlers, "currentTier", 1));

    Give(kAntlers, {{"Rarity", 3}});
    EXPECT_EQ(Call("upgradeItemTier", On(kAntlers, "currentTier", 1))["success"], true);
    EXPECT_EQ(Item(kAntlers)["CustomData"]["Tier"], "2");
    EXPECT_EQ(Record("upgrade_kits"), 4);
    ExpectRefused("upgradeItemTier", On(kAntlers, "currentTier", 1));

    SetRecord("upgrade_kits", 0);
    ExpectRefused("upgradeItemTier", On(kAntlers, "currentTier", 2));
    // With a kit at hand, the refusal at tier 3 is not for want of one.
    SetRecord("upgrade_kits", 1);
    Give(kAntlers, {{"Tier", 3}});
    ExpectRefused("upgradeItemTier", On(kAntlers, "currentTier", 3));
}

TEST_F(ItemUpgradesTest, AnOrbIsCraftedOnceFromItsRecipeAndItsOres) {
    const Json orb = {{"orbId", 8}};
    SetRecord("ores", OresOf(100, 100));
    // The ores would be enough; the recipe is still missing.
    ExpectRefused("craftOrb", orb);

    Call("unlockOrbs", {{"orbsData", R"({"Data":[{"Id":8,"IsCrafted":true}]})"}});
    EXPECT_EQ(Record("orbs")["Data"][0]["IsCrafted"], false) << "a claim to have crafted it is not enough";
    EXPECT_EQ(Call("craftOrb", orb)["success"], true);
    // The orb costs 15 copper and 40 iron out of 100 each.
    EXPECT_EQ(Record("ores"), OresOf(85, 60));
    ExpectRefused("craftOrb", orb);

    // Unlocking again adds orb 1 but must not reset orb 8, which could otherwise be crafted twice.
    Call("unlockOrbs", {{"orbsData", R"({"Data":[{"Id":8,"IsCrafted":false},{"Id":1,"IsCrafted":false}]})"}});
    EXPECT_EQ(Record("orbs")["Data"][0]["IsCrafted"], true);
    SetRecord("ores", OresOf(100, 1));
    ExpectRefused("craftOrb", {{"orbId", 1}});
}

TEST_F(ItemUpgradesTest, OresMustBeRealAndAreCarriedOverOnlyOnce) {
    const auto add = [](const Json& ores, bool initial) { return Json{{"ores", ores.dump()}, {"initial", initial}}; };
    Call("addOres", add(OresOf(5, 0), true));
    // The initial transfer works once, so sending it again does not double the ores.
    ExpectRefused("addOres", add(OresOf(5, 0), true));
    Call("addOres", add(OresOf(1, 2), false));
    // The negative iron refuses the request as a whole. The one copper beside it is not added
    // either, as the final 6 and 2 show.
    EXPECT_NE(ErrorOf("addOres", add(OresOf(1, -2), false)), BackendErrorCode::None);
    EXPECT_NE(ErrorOf("addOres", add({{"Data", Json::array({{{"Id", 99}, {"Value", 1}}})}}, false)),
              BackendErrorCode::None);
    EXPECT_EQ(Record("ores"), OresOf(6, 2));
}

TEST_F(ItemUpgradesTest, APetPaysInShardsOfItsRealRarityAndLeadsTheStatistics) {
    const auto shards = [](int common, int rare) {
        return Json{{"Data", {{{"Rarity", 0}, {"Value", common}}, {{"Rarity", 1}, {"Value", rare}}}}};
    };
    const Json turtle = {{"petId", 3}, {"rarity", 0}};
    SetRecord("pet_shards", shards(500, 0));
    ExpectRefused("increasePetLevel2", turtle);

    Call("unlockPets2",
         {{"pets", R"({"Data":[{"Id":1,"Generation":40},{"Id":3,"Generation":1}]})"}, {"initial", true}});
    // The claimed generation 40 is not believed; the pet starts at 1.
    EXPECT_EQ(Record("pets")["Data"][0]["Generation"], 1);
    ExpectRefused("increasePetLevel2", {{"petId", 1}, {"rarity", 0}});

    // Ten steps lead from generation 1 to 11. The answers add up to 1 + 2 + ... + 9 + 1 = 46, the
    // rare shards gained, while 460 common ones are spent.
    for (int generation = 1; generation <= 10; ++generation)
        EXPECT_EQ(Call("increasePetLevel2", turtle)["shards"], generation < 10 ? generation : 1);
    EXPECT_EQ(Record("pet_shards"), shards(40, 46));
    EXPECT_EQ(Holdings()["Statistics"]["Pet_Level"], 11);
    EXPECT_EQ(Holdings()["Statistics"]["Pet_Id"], 3);

    SetRecord("pets", Json::parse(R"({"Data":[{"Id":3,"Generation":50}]})"));
    ExpectRefused("increasePetLevel2", turtle);
}

TEST_F(ItemUpgradesTest, ACompanionPaysGoldByItsRarityUpToLevelTen) {
    const char* valkyrie = "companion_10";
    Give(valkyrie, {{"Level", 9}});
    // One gold short of the 25000 this step costs: 99000 - 25000 leaves 74000 below.
    SetGold(24999);
    ExpectRefused("upgradeCompanionLevel", On(valkyrie, "currentLevel", 9));
    SetGold(99000);
    // The companion is at level 9, so a request starting from level 1 is refused even with enough
    // gold.
    ExpectRefused("upgradeCompanionLevel", On(valkyrie, "currentLevel", 1));
    EXPECT_EQ(Call("upgradeCompanionLevel", On(valkyrie, "currentLevel", 9))["success"], true);
    EXPECT_EQ(Holdings()["Currencies"]["SC"], 74000);
    ExpectRefused("upgradeCompanionLevel", On(valkyrie, "currentLevel", 10));
}

} // namespace

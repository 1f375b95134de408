/*
 * These tests log in a prepared account, change items, orbs, ores or kits through the managers,
 * and compare what the managers report with what the backend holds. Many of them check again after
 * a relaunch, where a change kept only in memory would be gone and one applied twice would show as
 * a wrong amount. Upgrades answer through callbacks, so a helper steps the game until the answers
 * are in. A test has to log in before it asks a manager about the player.
 */
#include "items/inventory/Inventory.h"

#include "engine/platform/Prefs.h"
#include "engine/text/Markup.h"
#include "items/dismantle/ItemDismantler.h"
#include "items/equipment/Equipment.h"
#include "items/model/WearableCatalog.h"
#include "items/model/WearableItems.h"
#include "items/orbs/Orbs.h"
#include "items/ores/Ores.h"
#include "items/upgrades/ItemUpgradePrices.h"
#include "items/upgrades/ItemUpgrader.h"
#include "items/upgrades/TierUpgradeKits.h"
#include "liveops/store/ItemPurchaser.h"
#include "multiplayer/feed/EventFeed.h"
#include "rewards/currency/PlayerCurrency.h"
#include "session/login/BackendAuthentication.h"
#include "session/player/PlayerData.h"
#include "support/SessionTest.h"

namespace {

using Json = nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// The veteran's.
constexpr int kHelm = 1007, kPlate = 1113, kPlainSword = 1301, kSword = 1310, kCleaver = 1327, kShield = 1406,
              kAntlers = 2101;
constexpr int kUnownedClub = 1302;
constexpr int kCopper = 1, kIron = 2;

// Tracked lets the fixture pass itself as the owner of its result callbacks and of its
// subscription to the feed.
class InventoryTest : public SessionTest, public Tracked {
protected:
    // The lookup is dereferenced unchecked, so the id has to be one that the catalogue knows.
    static const WearableItem& Kind(int id) { return *WearableCatalog::Instance().Find(id); }
    // The handle tests false when the kind is not owned, so a test that is unsure has to check it
    // before reading through it.
    static OwnedItem Owned(int id) { return Find<Inventory>()->GetItemData(Kind(id)); }
    static bool Wears(int id) { return Find<Equipment>()->IsItemEquipped(Kind(id).GetId()); }

    void LogInWith(const Json& changes = Json::object()) {
        Json account = VeteranAccount();
        // A JSON merge patch goes into objects key by key, replaces arrays whole and deletes a key
        // whose value is null. A test that passes "Inventory" therefore owns exactly the items it
        // lists, while {"ReadOnlyData": {"ores": null}} removes one record and leaves its
        // neighbours.
        account.merge_patch(changes);
        LogInWithAllManagers(account);
    }

    // Sends the taps back to back without waiting between them, then returns the results in the
    // order in which they arrived, which need not be the order of the taps.
    std::vector<PurchaseResult> Upgrade(int id, int taps = 1) {
        std::vector<PurchaseResult> results;
        const ResultCallback onResult{this,
                                      [&](PurchaseResult result, const OwnedItem&) { results.push_back(result); }};
        for (int tap = 0; tap < taps; ++tap) {
            // Fetched anew for each tap, so that a tap sees whatever the one before it has already
            // changed locally.
            const OwnedItem item = Owned(id);
            // A tier step and a rarity step belong to different upgraders, and only the rarity
            // step is handed a price by its caller.
            if (item->IsTierUpgradeNext())
                Find<TierItemUpgrader>()->TryUpgradeItem(item, onResult);
            else
                Find<ItemUpgrader>()->TryUpgradeItem(item, Find<ItemUpgradePrices>()->GetCraftPrice(*item), onResult);
        }
        EXPECT_TRUE(StepUntil([&] { return std::ssize(results) == taps; }));
        return results;
    }
};

TEST_F(InventoryTest, StoredNumbersOutOfRangeAreReadSoundly) {
    LogInWith(Json::parse(R"({"ReadOnlyData": {"inventory_adds": "15"}, "Inventory": [
        {"ItemId": "1007", "CustomData": {"Rarity": "7"}}, {"ItemId": "1310", "CustomData": {"Rarity": "abc"}}]})"));
    // A stored 7 lies above the highest rarity and is read as Heroic, whereas text that is no
    // number leaves the sword at Rare, the rarity its kind starts from.
    EXPECT_EQ(Owned(kHelm)->Rarity, Rarity::Heroic);
    EXPECT_EQ(Owned(kSword)->Rarity, Rarity::Rare);
    // 75 base slots and 12 additions of 25 make 375, so the stored 15 counts as 12 and the next
    // addition is refused.
    EXPECT_EQ(Find<Inventory>()->GetInventorySlots(), 375);
    EXPECT_FALSE(Find<Inventory>()->AddInventoryAddition());
    EXPECT_THAT(Find<Equipment>()->GetItemIds(), ElementsAre("1007", "1310")) << "what is not owned is not worn";
}

TEST_F(InventoryTest, AFullInventoryRefusesASingleItemUntilSlotsAreAdded) {
    Json items = Json::array();
    // The spare below is the last kind of the catalogue, so the catalogue has to hold more kinds
    // than there are base slots, or the spare would be owned already.
    for (int index = 0; index < Inventory::BaseSlots; ++index)
        items.push_back({{"ItemId", WearableCatalog::Instance().All()[index].GetId()}});
    LogInWith({{"Inventory", items}});
    const WearableItem& spare = WearableCatalog::Instance().All().back();

    EXPECT_FALSE(spare.Obtain());
    // With no slot free a chest has no wearable to offer, whatever the rarity.
    EXPECT_THAT(Find<WearableItems>()->GetChestRewards(Rarity::Common, {}), IsEmpty());
    EXPECT_EQ(Stored()["Inventory"].size(), items.size());

    EXPECT_TRUE(Find<Inventory>()->AddInventoryAddition());
    EXPECT_TRUE(spare.Obtain());
    // There is room for 24 more items by now, so this refusal comes from owning the kind already.
    EXPECT_FALSE(spare.Obtain());
    Relaunch();
    EXPECT_EQ(Find<Inventory>()->GetEmptySpace(), Inventory::SlotsPerAddition - 1);

    // The slots have been paid for, so their write outlives a run that ends before it is sent.
    EXPECT_TRUE(Find<Inventory>()->AddInventoryAddition());
    RelaunchAfterAKill();
    // Two additions give 50 slots beyond the base, and the spare takes one of them: 49.
    EXPECT_EQ(Find<Inventory>()->GetEmptySpace(), 2 * Inventory::SlotsPerAddition - 1);
}

TEST_F(InventoryTest, AChestOffersOnlyWhatIsNeitherOwnedNorRolledNorLoot) {
    LogInWith();
    // Reduces the offer to ids; the argument holds what the same chest has rolled so far.
    const auto offered = [](const Obtainables& rolled) {
        std::vector<int> ids;
        for (const WearableItem* kind : Find<WearableItems>()->GetChestRewards(Rarity::Heroic, rolled))
            ids.push_back(kind->Id);
        return ids;
    };
    using testing::Contains, testing::Not;
    // 1328 is the control: it is offered here and disappears below once it counts as rolled, so
    // the absence of the other two is no accident of an empty offer.
    EXPECT_THAT(offered({}), testing::AllOf(Contains(1328), Not(Contains(kCleaver)), Not(Contains(1331))));
    EXPECT_THAT(offered({AsReward(Kind(1328))}), Not(Contains(1328)));
}

TEST_F(InventoryTest, AnItemDismantledBeforeTheServerHasAnsweredStaysGone) {
    LogInWith();
    const int copper = Find<Ores>()->GetAmount(kCopper);
    Kind(kUnownedClub).Obtain();
    // The handle keeps the item readable after it has left the inventory, which the second
    // Dismantle relies on.
    const OwnedItem club = Owned(kUnownedClub);
    EXPECT_FALSE(ItemDismantler::Dismantle(*club).empty());
    EXPECT_THAT(ItemDismantler::Dismantle(*club), IsEmpty());

    Relaunch();
    EXPECT_FALSE(Owned(kUnownedClub));
    // Four copper is the yield of one dismantling; had the second call paid as well, it would be
    // eight.
    EXPECT_EQ(Find<Ores>()->GetAmount(kCopper), copper + 4);
}

TEST_F(InventoryTest, AnItemFoundAgainBeforeTheServerHasAnsweredIsKept) {
    LogInWith();
    Kind(kUnownedClub).Obtain();
    // Grant, removal and second grant follow each other with no wait. If the removal were carried
    // out last, the relaunch would find no club.
    Find<Inventory>()->RemoveItem(Kind(kUnownedClub));
    Kind(kUnownedClub).Obtain();
    EXPECT_THAT(Upgrade(kUnownedClub), ElementsAre(PurchaseResult::Success));
    Relaunch();
    ASSERT_TRUE(Owned(kUnownedClub));
    // One successful step from Common gives Rare, so the upgrade was booked on the club that was
    // found again.
    EXPECT_EQ(Owned(kUnownedClub)->Rarity, Rarity::Rare);
}

TEST_F(InventoryTest, DismantlingTakesTheItemOffAndFreesItsOrbForGood) {
    LogInWith();
    ItemDismantler::Dismantle(*Owned(kPlate));
    EXPECT_FALSE(Wears(kPlate));
    SaveEverything();
    // A new plate has the same id as the old one. An orb record left behind under that id would
    // put orb 3 back into it after the relaunch.
    Kind(kPlate).Obtain();
    Relaunch();
    EXPECT_FALSE(Find<Inventory>()->IsOrbAttached(3));
}

TEST_F(InventoryTest, AnOrbMovesBetweenItemsButNotIntoAMissingSocket) {
    LogInWith();
    const Ref<Inventory> inventory = Find<Inventory>();
    const int hitPoints = Find<Equipment>()->GetStats().MaxHP;
    // The last argument is a socket index counted from 0. The cleaver has no socket 2, and in the
    // next line orb 3 already sits in socket 0 of the plate, so neither call changes anything.
    EXPECT_FALSE(inventory->AttachOrb(*Owned(kCleaver), 3, 2).Success);
    EXPECT_FALSE(inventory->AttachOrb(*Owned(kPlate), 3, 0).Success);
    EXPECT_EQ(inventory->GetOrbAttachmentItem(3), Owned(kPlate));

    EXPECT_EQ(inventory->AttachOrb(*Owned(kCleaver), 3, 1).OldItem, Owned(kPlate));
    // The plate is worn and the cleaver is not, so the orb's hit points leave the hero's stats
    // along with it.
    EXPECT_LT(Find<Equipment>()->GetStats().MaxHP, hitPoints);
    // The record reads item, x, then orb ids each closed by z, and _ at the end. Socket 1 does not
    // appear in it: the record keeps which orbs an item holds, not where.
    EXPECT_EQ(Stored()["ReadOnlyData"]["item_orbs"], "1327x3z_");

    // Replaces the whole assignment, so the cleaver loses orb 3 although the list does not mention
    // it.
    inventory->SetItemOrbs({{kHelm, {1}}, {kSword, {8}}});
    EXPECT_EQ(Stored()["ReadOnlyData"]["item_orbs"], "1007x1z_") << "orb 8 is only a recipe";
}

TEST_F(InventoryTest, TwoHandsAndAShieldExcludeEachOther) {
    LogInWith();
    const Ref<Equipment> equipment = Find<Equipment>();
    equipment->EquipItem(Kind(kCleaver));
    EXPECT_FALSE(Wears(kSword) || Wears(kShield));
    equipment->EquipItem(Kind(kShield));
    EXPECT_FALSE(Wears(kCleaver));
    equipment->EquipItem(Kind(kSword));
    // An item that is not owned is refused before anything is taken off, so sword and shield both
    // stay on.
    EXPECT_FALSE(equipment->EquipItem(Kind(kUnownedClub)));
    EXPECT_TRUE(Wears(kSword) && Wears(kShield));
}

TEST_F(InventoryTest, TheBackendEndsWithWhatIsWornEvenWhenThatIsTheSetOfTheLogin) {
    LogInWith({{"ReadOnlyData", {{"equipment", "1310x1_"}}}});
    Find<Equipment>()->EquipItem(Kind(kCleaver));
    EXPECT_EQ(Stored()["ReadOnlyData"]["equipment"], "1327x3_");
    // This brings back exactly the set of the login. Were the write skipped because it equals what
    // was loaded, the backend would keep the cleaver.
    Find<Equipment>()->EquipItem(Kind(kSword));
    EXPECT_EQ(Stored()["ReadOnlyData"]["equipment"], "1310x1_");
    Upgrade(kSword);
    // The number after x is the rarity, Rare being 1 and Epic 2, so upgrading a worn item has to
    // rewrite the equipment record too.
    EXPECT_EQ(Stored()["ReadOnlyData"]["equipment"], "1310x2_");
}

TEST_F(InventoryTest, TheCopyOnTheDeviceCountsOnlyForThePlayerWhoWroteIt) {
    LogInWith({{"ReadOnlyData", {{"equipment", "1310x1_"}}}});
    const std::string ownKey = Find<BackendAuthentication>()->GetPlayerId() + "_e_fdda";
    // With the player's own copy deleted, the device holds only copies under other keys, and the
    // answer has to come from the backend.
    Prefs::Delete(ownKey);
    for (const char* otherKey : {"e_fdda", "SOMEONE_e_fdda"})
        Prefs::SetString(otherKey, "1007x1_");
    Relaunch();
    EXPECT_THAT(Find<Equipment>()->GetItemIds(), ElementsAre("1310"));

    Prefs::SetString(ownKey, "1007x1_");
    Relaunch();
    // The player's own copy wins over the backend's 1310 and is sent there as well.
    EXPECT_EQ(Stored()["ReadOnlyData"]["equipment"], "1007x1_");
}

TEST_F(InventoryTest, ADoubleTapBuysOneStepAtThePriceThatTheServerTakes) {
    LogInWith();
    // A second login in the same run must not double the table.
    Find<BackendAuthentication>()->Authenticate();
    ASSERT_TRUE(StepUntil([] { return Find<BackendAuthentication>()->IsOK(); }));
    // Everything the two purchases can touch in one value, so that the state before, after and
    // after a relaunch compares in a single step.
    const auto holdings = [] {
        return std::tuple(Find<PlayerCurrency>()->GetAmount(CurrencyType::Soft), Find<Ores>()->GetAmount(kCopper),
                          Find<Ores>()->GetAmount(kIron), Find<TierUpgradeKits>()->CurrentKits(),
                          Owned(kPlainSword)->Rarity, Owned(kAntlers)->Tier);
    };
    const auto [gold, copper, iron, kits, rarity, tier] = holdings();

    for (const int id : {kPlainSword, kAntlers})
        EXPECT_THAT(Upgrade(id, 2), UnorderedElementsAre(PurchaseResult::Success, PurchaseResult::FailOther));
    // One step for each item. If both taps counted, the antlers would stand at tier 3 instead of
    // 2.
    const auto expected = std::tuple(gold - 300, copper - 8, iron - 14, kits - 1, Rarity::Rare, 2);
    EXPECT_EQ(holdings(), expected);
    Relaunch();
    // The first comparison covers what was deducted locally, this one what the backend took; a
    // differing price would show here.
    EXPECT_EQ(holdings(), expected);
}

TEST_F(InventoryTest, ANameCannotBringMarkUpIntoTheFeed) {
    LogInWith();
    std::vector<std::string> lines;
    // Plain strips mark-up, so the tag can survive in the collected line only if the name was
    // escaped before it went in.
    EventFeed::OnAnnounced().Subscribe(this,
                                       [&](const std::string& line, Rarity) { lines.push_back(Markup::Plain(line)); });
    Find<PlayerData>()->SetName("<size=99>Al", false);
    Kind(kUnownedClub).Obtain();
    // Three ids, one of them twice, bring a single line, so a repeated id is not announced again.
    Find<Orbs>()->UnlockRecipes({2, 2, 1});
    EXPECT_THAT(lines, ElementsAre("<size=99>Al found item Knotted Club", "<size=99>Al found Orb of Sorcery"));
}

TEST_F(InventoryTest, KitsAreTakenLocallyOrOnTheServerAndNeverBelowNone) {
    LogInWith();
    const Ref<TierUpgradeKits> kits = Find<TierUpgradeKits>();
    ASSERT_EQ(kits->CurrentKits(), 3);
    kits->SubtractKits(1, true);
    // Two kits are left at this point; taking five stops at 0 instead of going to -3.
    kits->SubtractKits(5, false);
    EXPECT_EQ(kits->CurrentKits(), 0);
    Relaunch();
    EXPECT_EQ(Find<TierUpgradeKits>()->CurrentKits(), 2)
        << "a local subtraction mirrors what the server took, and sends nothing";
}

TEST_F(InventoryTest, OresTellOfEachSaveOfWhatWasAdded) {
    LogInWith();
    const Ref<Ores> ores = Find<Ores>();
    int saves = 0;
    ores->OnOresUpdated.Subscribe(this, [&] { ++saves; });
    const int copper = ores->GetAmount(kCopper);
    ores->AddOres(kCopper, 5, false);
    // 77 is no known ore. Its row is passed over while the copper row beside it still counts.
    ores->SubtractOresLocal({{kCopper, 1}, {77, 1}});
    // Neither an amount of zero nor an unknown ore leads to a save, even when one is asked for.
    ores->AddOres(kCopper, 0, true);
    ores->AddOres(77, 5, true);
    EXPECT_EQ(saves, 0);
    ores->AddOres(kCopper, 2, true);
    ores->ObtainOreItems({{kCopper, 1}, {kIron, 1}, {kCopper, 1}});
    EXPECT_EQ(saves, 2);
    // 5 - 1 + 2 + 1 + 1 = 8. The three rows obtained together made one save, and both copper rows
    // among them counted.
    EXPECT_EQ(ores->GetAmount(kCopper), copper + 8);
}

TEST_F(InventoryTest, OlderRecordsOfOresAndOrbsAreCarriedOverOnce) {
    // The nulls remove the current records, which leaves the older ones under UserData as the
    // source.
    LogInWith(Json::parse(R"({"ReadOnlyData": {"ores": null, "orbs": null},
        "UserData": {"ores": "1x120_2x5_77x9_", "unlocked_recipes": "4_9_999_", "unlocked_passives": "9_12_"}})"));
    Find<Ores>()->ObtainOreItems({{kIron, 10}, {77, 1}, {kIron, 5}});
    Relaunch();

    // Iron is 5 from the old record plus 10 and 5 obtained. Carrying the old record over again at
    // the relaunch would spoil the 20 that this line and the check for 21 pin down.
    EXPECT_TRUE(Find<Ores>()->HasEnoughOres({{kCopper, 120}, {kIron, 20}}));
    EXPECT_TRUE(Find<Ores>()->HasEnoughOres({{kIron, 20}, {kIron, 1}})) << "each row is weighed alone";
    EXPECT_FALSE(Find<Ores>()->HasEnoughOres({{kIron, 21}}));
    EXPECT_FALSE(Find<Ores>()->HasEnoughOres({{77, 1}}));
    // The old lists name four different ids and two remain. 9 stands in both lists yet counts
    // once, as a crafted orb.
    EXPECT_EQ(Find<Orbs>()->GetUnlockedRecipesAndOrbs().size(), 2u);
    EXPECT_TRUE(Find<Orbs>()->IsOrbCrafted(9));
    EXPECT_FALSE(Find<Orbs>()->IsOrbCrafted(4));
}

} // namespace

/*
 * These tests drive the item screens the way a player would: a script of taps, waits and wheel
 * turns runs against the real interface, and the result is read from the screen, from events or
 * from the stored account. "until" lets the script wait for an element or a text to appear,
 * whereas Sees looks at the present moment, which is why a check that something is gone follows a
 * wait. Names such as item1113 carry the id of the kind, and worn places have names of their own.
 * The last test runs on the result screen of a won match instead of the hero menu.
 */
#include "engine/quick/QuickDisplay.h"
#include "engine/text/Markup.h"
#include "hero/companions/CompanionsData.h"
#include "hero/menu/CharacterUI.h"
#include "hero/skills/Skills.h"
#include "items/equipment/EquipItemUI.h"
#include "items/equipment/Equipment.h"
#include "items/equipment/EquipmentDetailsUI.h"
#include "items/inventory/Inventory.h"
#include "items/model/WearableCatalog.h"
#include "items/orbs/EquipmentOrbsUI.h"
#include "items/upgrades/ItemUpgradeUI.h"
#include "items/upgrades/TierItemUpgradeUI.h"
#include "liveops/store/ItemPurchaser.h"
#include "match/finish/MatchFinish.h"
#include "multiplayer/feed/EventFeed.h"
#include "rewards/obtainables/ObtainableCatalog.h"
#include "session/player/PlayerData.h"
#include "support/BattleTest.h"
#include "support/HeroMenuTest.h"

#include <QQuickItem>

namespace {

using Json = nlohmann::json;
using testing::ElementsAre;
using ItemScreensTest = HeroMenuTest;
using RewardEquippingTest = BattleScreenTest;

// Takes the first kinds of the catalogue and stops at its end, so a count above its size yields
// fewer entries. The entries carry no custom data, which leaves each item at its defaults.
Json ListWearables(size_t count) {
    Json items = Json::array();
    for (const WearableItem& kind : WearableCatalog::Instance().All()) {
        if (items.size() < count)
            items.push_back({{"ItemId", kind.GetId()}});
    }
    return items;
}

int CountItemCells(const QQuickItem& item) {
    // A cell is recognised by having both properties; the comparison yields 0 or 1 for the item
    // itself. Visibility is not asked about, so cells that exist but are hidden count as well.
    int count = item.property("emptyGlyph").isValid() && item.property("cell").isValid();
    for (const QQuickItem* child : item.childItems())
        count += CountItemCells(*child);
    return count;
}

TEST_F(ItemScreensTest, WhatCannotBePaidIsRefusedAndChangesNothing) {
    OpenTab("equipmentTab",
            Json::parse(R"({"Currencies": {"HC": 0}, "ReadOnlyData": {"ores": null, "upgrade_kits": 0}})"));
    // Taken after the login and the opening of the tab, so that whatever those write is not
    // mistaken for a change made by a refused purchase.
    const Json before = Stored();
    // 1113 is due for a step of rarity and 2101 for a tier, so both ways of paying, ores and kits,
    // are refused once.
    for (const std::string item : {"item1113", "item2101"})
        Drive("tap " + item + "\ntap upgrade\ntap confirmUpgrade\ntap \"Not enough materials\"\ntap close");
    Drive(R"(wheel inventory -60
             tap addSlots
             tap buySlotsForGems
             tap "Purchase failed"
             tap close
             tap orbsTab
             tap orb10
             tap craft
             tap "Not enough ores")");
    // Comparing the whole account also catches a purchase that took its price and then failed to
    // deliver.
    EXPECT_EQ(Stored(), before);
}

TEST_F(ItemScreensTest, TheTierPreviewShowsTheNextStepOfTheOpenItem) {
    OpenTab("equipmentTab");
    Drive("tap item2101");
    const OwnedItem item = Find<EquipmentDetailsUI>()->GetCurrentItem();
    // Both parts are needed: the details might show no item, and a preview of a rarity step would
    // not raise the tier as expected below.
    ASSERT_TRUE(item && item->IsTierUpgradeNext());
    Find<TierItemUpgradeUI>()->Open(true);
    Drive("until \"UPGRADE - " + item->GetName() + "\"");
    const WearableItemData next = TierItemUpgradeUI::Preview(*item);
    EXPECT_EQ(next.Rarity, Rarity::Heroic);
    EXPECT_EQ(next.Tier, item->Tier + 1);
    // A hand-made item with a tier it could not have earned at Rare. The rarity step sets the tier
    // to 1 and does not carry the 3 along.
    const WearableItemData rare(*item->Item, Rarity::Rare, 3);
    EXPECT_EQ(TierItemUpgradeUI::Preview(rare).Rarity, Rarity::Epic);
    EXPECT_EQ(TierItemUpgradeUI::Preview(rare).Tier, 1);
    Find<TierItemUpgradeUI>()->Open(false);
}

TEST_F(ItemScreensTest, TheUpgradeAndMaterialsPanelsCloseWhenTheHeroMenuOpens) {
    OpenTab("equipmentTab");
    Drive("tap item1113\ntap upgrade");
    // Both upgrade panels show the same title for the same item, so this one string serves for the
    // rarity panel here and for the tier panel further down.
    const std::string title = "\"UPGRADE - " + Find<EquipmentDetailsUI>()->GetCurrentItem()->GetName() + "\"";
    Drive("until " + title);
    Find<CharacterUI>()->OpenClick(true);
    Drive("wait 3");
    EXPECT_FALSE(Sees(title));
    Drive("tap equipmentTab\ntap item1113");
    // Opened directly, because tapping upgrade on this item leads to the rarity panel.
    Find<TierItemUpgradeUI>()->Open(true);
    Drive("until " + title);
    Find<CharacterUI>()->OpenClick(true);
    Drive("wait 0.5");
    EXPECT_FALSE(Sees(title));
    Drive("tap equipmentTab\ntap materialsButton\nuntil material0");
    Find<CharacterUI>()->OpenClick(true);
    Drive("wait 0.5");
    EXPECT_FALSE(Sees("material0"));
}

TEST_F(ItemScreensTest, TheScreensTellOfEachSocketChangeAndEachUpgrade) {
    OpenTab("equipmentTab");
    Tracked listener;
    std::vector<std::string> told;
    Find<EquipmentOrbsUI>()->OnOrbSelected.Subscribe(&listener, [&](int slot, const AttachResult& result) {
        // OldItem is empty when the orb came from no other item, hence the check before reading
        // its id.
        told.push_back(fmt::format("socket {} from {}", slot, result.OldItem ? result.OldItem->Item->GetId() : "none"));
    });
    Find<ItemUpgradeUI>()->OnUpgraded.Subscribe(&listener, [&](const WearableItemData& item) {
        told.push_back(fmt::format("{} upgraded to {}", item.Item->GetId(), static_cast<int>(item.Rarity)));
    });
    // Orb 3 sits in the worn plate, 1113, so choosing it for the cleaver names the plate as the
    // item it came from. Emptying the socket afterwards names none. The last steps take the plate
    // from Epic to Heroic.
    Drive(R"(tap item1327
             tap editOrbs
             tap socket0
             tap chooseOrb3
             tap socket0
             tap chooseNoOrb
             tap doneWithOrbs
             tap wornBody
             tap upgrade
             tap confirmUpgrade
             until editOrbs)");
    EXPECT_THAT(told, ElementsAre("socket 0 from 1113", "socket 0 from none", "1113 upgraded to 3"));
}

TEST_F(ItemScreensTest, EachUpgradePanelTellsOfItsStepAndAnnouncesIt) {
    OpenTab("equipmentTab");
    Find<PlayerData>()->SetName("<size=99>Al", false);
    Tracked listener;
    std::vector<std::string> told;
    EventFeed::OnAnnounced().Subscribe(&listener,
                                       [&](const std::string& line, Rarity) { told.push_back(Markup::Plain(line)); });
    // Both panels write into the same list as the feed, so the list also records that the event of
    // a step comes before its announcement.
    for (UpgradePanel* panel :
         std::initializer_list<UpgradePanel*>{&*Find<ItemUpgradeUI>(), &*Find<TierItemUpgradeUI>()})
        panel->OnUpgraded.Subscribe(&listener, [&](const WearableItemData& item) {
            told.push_back(fmt::format("{} at {}/{}", item.Item->GetId(), static_cast<int>(item.Rarity), item.Tier));
        });

    // The panel offers confirmUpgrade again after the step, since tier 2 still leaves one to take.
    Drive("tap item2101\ntap upgrade\ntap confirmUpgrade\nwait 1.5\nuntil confirmUpgrade");
    const OwnedItem antlers = Find<EquipmentDetailsUI>()->GetCurrentItem();
    EXPECT_EQ(antlers->Tier, 2);
    Drive("tap close\ntap item1113\ntap upgrade\ntap confirmUpgrade\nwait 1.5");
    EXPECT_FALSE(Find<ItemUpgradeUI>()->IsShown()) << "a Heroic item of no set has no step left";

    // The tier panel takes no step itself; it shows what the step that reports back to it did.
    Find<TierItemUpgradeUI>()->OnTierUpgraded(PurchaseResult::FailNoCurrency, antlers);
    Drive("until \"Not enough materials\"");
    Find<TierItemUpgradeUI>()->OnTierUpgraded(PurchaseResult::FailOther, antlers);
    Drive("until \"Upgrade failed\"");
    // A reported success is told and announced even though the item did not change, which is why
    // tier 2 appears a second time in the list.
    Find<TierItemUpgradeUI>()->OnTierUpgraded(PurchaseResult::Success, antlers);
    // Three successes give three pairs of lines, and the two failures between them add nothing.
    // The announcement names a tier only for a tier step.
    EXPECT_THAT(told, ElementsAre("2101 at 3/2", "<size=99>Al upgraded item Dodezi's Antlers to tier 2", "1113 at 3/1",
                                  "<size=99>Al upgraded item Plate of the Azure Guard", "2101 at 3/2",
                                  "<size=99>Al upgraded item Dodezi's Antlers to tier 2"));
}

TEST_F(ItemScreensTest, AFullInventorySaysSoAndGrowsForGemsOrMoney) {
    LogInAs({{"Inventory", ListWearables(Inventory::BaseSlots)}});
    // Each purchase adds 25 slots to the 75: the first is paid in gems and gives 100, the second
    // in money and gives 125.
    Drive(R"(until "Inventory Full"
             tap close
             tap heroButton
             tap equipmentTab
             wheel inventory -60
             tap addSlots
             tap buySlotsForGems
             until "75/100"
             wheel inventory -60
             tap addSlots
             tap buySlotsForMoney
             tap standInAccept
             until "75/125")");
    EXPECT_EQ(Stored()["ReadOnlyData"]["inventory_adds"], "2");
    // 100 gems is the price of one addition, so the one bought with money left the gems alone.
    EXPECT_EQ(Stored()["Currencies"]["HC"], VeteranAccount()["Currencies"]["HC"].get<int>() - 100);
}

TEST_F(ItemScreensTest, TheLargestInventoryScrollsThroughAFewRecycledCells) {
    OpenTab("equipmentTab", {{"Inventory", ListWearables(375)}, {"ReadOnlyData", {{"inventory_adds", 12}}}});
    for (int turn = 0; turn < 20; ++turn) {
        Drive("wheel inventory -8\nwait 0.5");
        // Checked after every turn and not just at the end, because a list that created cells
        // while scrolling and kept them would grow past 90 on the way through its 375 slots.
        EXPECT_LT(CountItemCells(GetDriver().Display().Canvas()), 90);
    }
    // The helm has to be out of sight first, or finding it after the tap on wornHead would prove
    // nothing.
    EXPECT_FALSE(Sees("item1007"));
    Drive("tap wornHead");
    EXPECT_TRUE(Sees("item1007")) << "a worn item is scrolled to";
}

TEST_F(ItemScreensTest, TheHeroMenuRefusesTheBackKeyWhileAnOrbIsBeingChosen) {
    OpenTab("equipmentTab");
    // The tap on chooseNoOrb comes after the back key and a wait, so it succeeds only if the
    // choice is still open.
    Drive("tap item1113\ntap editOrbs\ntap socket0\nwait 0.5\nback\nwait 2\ntap chooseNoOrb");
    // Orb 3 was in socket 0 of the plate, so its release shows that the choice took effect.
    EXPECT_FALSE(Find<Inventory>()->IsOrbAttached(3));
    Drive("back\nuntil heroButton");
}

TEST_F(ItemScreensTest, AnOrbLeadsToItsItemAndAFilterEndsWithTheTab) {
    OpenTab("orbsTab");
    // The orb is in a worn item, so its details offer Unequip. No item reaches a gear score of
    // 99999, which empties the list; after a change of tab and back the cleaver is listed again.
    Drive(R"(tap orb3
             tap attachedItem
             until "Unequip"
             tap filters
             tap minGearScore
             type 99999
             tap confirmFilters
             until "No item passes the filters."
             tap orbsTab
             tap equipmentTab
             until "Filters"
             until item1327)");
}

TEST_F(ItemScreensTest, NothingIsDismantledDuringTheTutorials) {
    // This stored progress leaves the tutorials unfinished, which the veteran's own does not.
    OpenTab("equipmentTab", {{"ReadOnlyData", {{"adventure2", "0x3_"}}}});
    Drive("tap item1327\ntap dismantle\nuntil \"Complete tutorials\"");
    EXPECT_FALSE(Sees("confirmDismantle"));
}

TEST_F(RewardEquippingTest, WhatIsWonCanBeTakenAlongOrDismantledOnTheResultScreen) {
    LogInWithAllManagers();
    // Two companions are selected beforehand, so that equipping a third has to replace one of
    // them.
    Find<CompanionsData>()->ReplaceCompanions({1, 2});
    EnterStage(3);
    AwaitMyTurn();
    WinMatch();
    // Grants the reward, lists it among those of the match and opens the equip panel for it. The
    // listing matters for the dismantling below: a reward that was never in the list could not be
    // seen to leave it.
    const auto win = [](const char* name) {
        const Obtainable reward = ObtainableCatalog::Instance().Find(name);
        reward->Obtain();
        Find<MatchFinish>()->MatchRewards.push_back(reward);
        EXPECT_TRUE(Find<EquipItemUI>()->TryShow(*reward)) << name;
        return reward;
    };

    win("companion:4");
    Drive("tap equip\nuntil \"Unequip\"");
    EXPECT_FALSE(Sees("dismantle"));
    // The new companion takes the second place and the first stays.
    EXPECT_THAT(Find<CompanionsData>()->GetSelectedCompanionIds(), ElementsAre(1, 4));

    win("skill:146");
    // Cuts the selection down to one skill, taken from the end, so that there is room for the new
    // one.
    while (Find<Skills>()->SelectedSkills().size() > 1)
        Find<Skills>()->RemoveSelectedSkill(Find<Skills>()->SelectedSkillIds.back(), true);
    Drive("tap equip\nuntil \"Unequip\"");
    EXPECT_TRUE(Find<Skills>()->IsSelected(146));

    const Obtainable sword = win("wearable:1328");
    // The sword is put on first, so the dismantling has to pass the warning about an equipped
    // item.
    Drive("tap equip\nuntil \"Unequip\"\ntap dismantle\nuntil \"This item is equipped!\"\ntap confirmDismantle\nuntil "
          "obtainedItem");
    EXPECT_FALSE(sword->IsOwned());
    // The main hand stays empty: the weapon that the won sword replaced is not put back.
    EXPECT_FALSE(Find<Equipment>()->GetEquippedItem(WearableSlot::MainHand));
    EXPECT_THAT(Find<MatchFinish>()->MatchRewards, testing::Not(testing::Contains(sword)));
}

} // namespace

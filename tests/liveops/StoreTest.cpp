/*
 * Buys, claims and spins through a logged-in session and compares the stored account before and
 * after. OpenMenu comes first in the StoreTest cases: it logs in with a patched veteran account
 * and loads the main menu. From there a test either calls Checkout through Buy or plays a script
 * of taps with Drive, then reads the outcome from the screen, from a manager or from Stored().
 * Relaunch is used where an outcome must outlast the run. The membership and checkout texts at the
 * end are tested without a session.
 */
#include "liveops/store/Store.h"
#include "drive/Holdings.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "foundation/popups/ModalDialog.h"
#include "foundation/popups/ProcessPanelUI.h"
#include "foundation/popups/TimedPopupUI.h"
#include "liveops/daily/StoreDailySkillOfferUI.h"
#include "liveops/idle/IdleRewardsUI.h"
#include "liveops/launch/GameLaunchOfferUI.h"
#include "liveops/membership/MembershipPanelUI.h"
#include "liveops/seasons/SeasonalEventUI.h"
#include "liveops/seasons/SeasonalEvents.h"
#include "liveops/spin/Spinner.h"
#include "liveops/store/Checkout.h"
#include "liveops/store/StoreOfferPopupUI.h"
#include "liveops/store/StoreUI.h"
#include "rewards/currency/PlayerCurrency.h"
#include "rewards/obtainables/ContainerItems.h"
#include "rewards/obtainables/ObtainableAsset.h"
#include "rewards/obtainables/ObtainableCatalog.h"
#include "rewards/obtainables/UnlockItems.h"
#include "session/startup/SceneNames.h"
#include "support/SessionTest.h"

using namespace std::chrono_literals;
using Json = nlohmann::json;

namespace {

class StoreTest : public SessionScreenTest {
protected:
    // The changes are a JSON merge patch: objects merge into the veteran's account, other values
    // replace what is there, and null deletes a key.
    void OpenMenu(const Json& changes = Json::object()) {
        Json account = VeteranAccount();
        account.merge_patch(changes);
        LogInWithAllManagers(account);
        // Set before the scene loads, so that the menu finds these notices marked already.
        for (const char* notice : {"gmnui_tower", "gmnui_raid", "review"})
            Prefs::SetInt(notice, 1);
        Scenes::Load(SceneNames::MainMenu);
        Step(2);
    }

    static int CountDialogs() { return std::ranges::count_if(FindAll<ModalDialog>(), &ModalDialog::IsShown); }

    /// False when it was refused.
    bool Buy(const Obtainable& item) {
        bool isBought = false;
        // The callback writes to a local variable, so Buy waits for the panel to go before it
        // returns.
        Checkout::Buy(item, {&m_Owner, [&] { isBought = true; }});
        if (item->CurrencyType == CurrencyType::Real && Find<ProcessPanelUI>()->IsActive())
            Drive("tap standInAccept");
        EXPECT_TRUE(StepUntil([] { return !Find<ProcessPanelUI>()->IsActive(); }));
        return isBought;
    }

    // Passed as the owner of the tests' callbacks and subscriptions.
    Tracked m_Owner;
};

TEST_F(StoreTest, EverythingOnTheShelvesCanBeBoughtAndIsStoredAsShown) {
    // The null removes the veteran's avatars. With them in place an avatar on the shelves would be
    // refused as already bought.
    OpenMenu({{"Currencies", {{"SC", 90000}, {"HC", 9000}}}, {"UserData", {{"unlocked_avatars", nullptr}}}});
    size_t products = 0;
    for (int category = 1; category < static_cast<int>(StoreCategory::None); ++category) {
        for (const Obtainable& item : Find<Store>()->GetItems(static_cast<StoreCategory>(category))) {
            ++products;
            EXPECT_TRUE(Buy(item)) << item->GetName();
            EXPECT_EQ(Find<StoreItemsData>()->IsSoldOut(*item), item->IsSinglePurchase) << item->GetName();
        }
    }
    // The categories together must list as many products as the content holds, so one that sits on
    // no shelf, or on two, throws the count off.
    EXPECT_EQ(products, Content::Load("liveops/store.json").Items().size());

    // Read before the relaunch, while it is still what the running game shows. An empty diff
    // afterwards means that the login restored the same holdings.
    const Json shown = DriveHolding::ReadLasting(GetDriver());
    Relaunch();
    EXPECT_EQ(Json::diff(shown, DriveHolding::ReadLasting(GetDriver())), Json::array());
}

TEST_F(StoreTest, ARefusedPurchaseSaysWhyAndChangesNothing) {
    OpenMenu({{"Currencies", {{"SC", 10}, {"HC", 10}}}});
    // Works on a copy, so that a changed price does not leak into the catalogue that other tests
    // share. Without a price the copy keeps its own.
    const auto product = [](const char* key, std::optional<int> price = {}) {
        const auto item = ObtainableCatalog::Instance().Find(key)->As<ObtainableAsset>()->Copy();
        item->Price = price.value_or(item->Price);
        return item;
    };
    const Json before = Stored();
    // At a price of 1 the golden chest is within reach of 10 gems, so the third case gets past the
    // check of the balance and is refused for its altered price.
    const std::pair<Obtainable, const char*> cases[] = {{product("chest-wood"), "Not enough gold"},
                                                        {product("chest-gold"), "Not enough gems"},
                                                        {product("chest-gold", 1), "Purchase failed"},
                                                        {product("avatar-goblin-king"), "Already bought"}};
    for (const auto& [item, message] : cases) {
        EXPECT_FALSE(Buy(item));
        EXPECT_EQ(Find<TimedPopupUI>()->LastText(), message);
    }
    EXPECT_EQ(Json::diff(before, Stored()), Json::array());
    // The diff covers the stored account; this covers the balance that the running game holds.
    EXPECT_EQ(Find<PlayerCurrency>()->GetAmount(CurrencyType::Hard), 10);
}

TEST_F(StoreTest, ABundleIsOfferedOnceInARunAndBoughtOutsideTheStoresEvent) {
    OpenMenu();
    int storeResults = 0;
    Find<Store>()->OnStoreItemPurchased.Subscribe(&m_Owner, [&] { ++storeResults; });
    Find<StoreOfferPopupUI>()->TryOfferRandomItem();
    // The cancelled payment leaves the offer open, so the same button can be tapped again and the
    // second payment goes through.
    Drive("tap confirmPurchase\ntap standInCancel\nuntil \"Purchase failed\"\n"
          "tap confirmPurchase\ntap standInAccept\nuntil obtainedItem");
    // The second call in the same run opens no dialog. The counter also stays at 0 although a
    // bundle was bought, since the popup does not report through the store's event.
    Find<StoreOfferPopupUI>()->TryOfferRandomItem();
    EXPECT_EQ(CountDialogs(), 0);
    EXPECT_EQ(storeResults, 0);
}

TEST_F(StoreTest, TheOfferPopupShowsWhatTheStoresScreenSellsToo) {
    OpenMenu();
    Drive("tap storeButton\ntap currencyTab\ntap product604\ntap confirmPurchase\nuntil obtainedItem");
    EXPECT_FALSE(Find<ProcessPanelUI>()->IsActive());
}

TEST_F(StoreTest, OnlyTheStoresOwnPanelHasTheButtonThatShowsABundlesSkills) {
    OpenMenu();
    const Obtainables bundles = Find<Store>()->GetItems(StoreCategory::Bundles);
    // Looks for a bundle with at least one skill in it. As gives null for an item of another type,
    // so those are passed over.
    const auto lore = std::ranges::find_if(bundles, [](const Obtainable& item) {
        const auto* bundle = item->As<ObtainableBundleItem>();
        return bundle && std::ranges::any_of(bundle->Items, [](const Obtainable& entry) {
                   return entry->As<ObtainableSkillItem>() != nullptr;
               });
    });
    // The iterator is dereferenced below, which is undefined for end(), so the test has to stop
    // here without a match.
    ASSERT_NE(lore, bundles.end());
    const Obtainable gold = Find<Store>()->GetItems(StoreCategory::Currency).front();

    Find<StoreConfirmUI>()->OpenPurchasePanel(gold);
    Drive("tap bundleDetails");
    EXPECT_FALSE(Sees("hideBundleDetails")) << "a pile of gold holds no skills";
    Find<StoreConfirmUI>()->OpenPurchasePanel(*lore);
    Drive("tap bundleDetails\nuntil hideBundleDetails\ntap hideBundleDetails\nuntil gone hideBundleDetails");
    Find<StoreConfirmUI>()->Hide();

    // The same bundle goes to the popup. Seeing its confirm button first proves that the panel is
    // up, so the absence of the details button means something.
    Find<StoreOfferPopupUI>()->OpenPurchasePanel(*lore);
    Step(2);
    EXPECT_TRUE(Sees("confirmPurchase"));
    EXPECT_FALSE(Sees("bundleDetails"));
}

TEST_F(StoreTest, TheLaunchOfferIsNeverSomethingOwned) {
    OpenMenu({{"ReadOnlyData", {{"member", "true"}, {"level_reward_pass", "True"}}}});
    // The offer is random, hence the 20 launches. None is closed in between, so another offer
    // drawn on the way would show up in the count of dialogs.
    for (int launch = 0; launch < 20; ++launch)
        Find<GameLaunchOfferUI>()->ShowRandomOffer();
    EXPECT_TRUE(Find<StoreDailySkillOfferUI>()->IsShown());
    EXPECT_EQ(CountDialogs(), 1);
}

TEST_F(StoreTest, NothingIsSoldBeforeTheTutorialStagesAreWon) {
    // Stages 0 and 1 are won with 3 stars each, but stage 2, the last of the tutorials, is not.
    OpenMenu({{"ReadOnlyData", {{"adventure2", "0x3_1x3_"}}}});
    Drive("wait 1");
    EXPECT_TRUE(Sees("seasonalEventButton")) << "the season is open to all";
    EXPECT_TRUE(Sees("dailyAdButton")) << "and so are the day's video, its skill and the wheel";
    EXPECT_TRUE(Sees("skillOfferButton"));
    EXPECT_TRUE(Sees("spinButton"));
    Drive("tap storeButton\nuntil \"Complete tutorials\"");
}

TEST_F(StoreTest, ClaimedIdleGoldLeavesThePileToGoBeforeItsButton) {
    OpenMenu({{"ReadOnlyData", {{"idle_gold_stacks", "5"}}}});
    // The button is expected right after the claim and gone a second later, so the order of these
    // checks and waits matters.
    Drive("wait 1\ntap idleRewardsButton\ntap claimIdle");
    EXPECT_TRUE(Find<IdleRewardsDynamicButton>()->IsShown());
    Drive("wait 1");
    EXPECT_FALSE(Find<IdleRewardsDynamicButton>()->IsShown());
}

TEST_F(StoreTest, TheBackKeyLeavesTheStoreOpenWhileAPurchaseIsBeingConfirmed) {
    OpenMenu();
    const Log::Recorder log;
    // The wait after the key gives the store time to close, if it were going to.
    Drive("wait 1\ntap storeButton\ntap cosmeticsTab\ntap product630\nuntil confirmPurchase\nback\nwait 1");
    EXPECT_TRUE(Sees("confirmPurchase"));
    EXPECT_THAT(log.Lines(), testing::Contains("[BackPressUIHandler] Back press not allowed"));
    // Once the confirmation is closed the same key does close the store, so it was the
    // confirmation that held it back.
    Drive("tap close\nuntil gone confirmPurchase\nback\nuntil gone cosmeticsTab");
}

TEST_F(StoreTest, ASpinsPrizeIsStoredBeforeTheWheelStopsAndShownAsItStops) {
    OpenMenu();
    // A day has to pass before a free spin is due.
    Drive("wait 1\ndays 1\ntap spinButton");
    const Json before = Stored();
    // The key asks whether to quit, and the wheel turns on behind the question.
    Drive("tap spin\nback\nuntil quitGame\ntap cancel");
    // Taken while the wheel still turns: the account already differs, so quitting now would not
    // lose the prize.
    const Json drawn = Stored();
    EXPECT_TRUE(Sees("\"Good luck!\""));
    EXPECT_NE(drawn, before);
    ASSERT_TRUE(StepUntil([] { return !Find<Spinner>()->IsSpinning(); }));
    Step(1);
    EXPECT_TRUE(Sees("obtainedItem"));
    // The stop shows the prize but stores nothing more, so it is not granted twice.
    EXPECT_EQ(Stored(), drawn);
}

TEST_F(StoreTest, TheSeasonsGiftCostsItsGoalOnce) {
    OpenMenu();
    const SeasonalEvent& event = *Find<SeasonalEvents>()->GetActiveEvent();
    // The event's balance lives in the preferences under its name. It starts one short of the
    // goal, so the first claim is refused.
    Prefs::SetInt(event.EventName, event.Goal - 1);
    Drive("tap seasonalEventButton\nuntil \"25 days\"\ntap claimEvent\nuntil \"Not enough materials\"");
    // With 231 more the balance is goal - 1 + 231, and paying the goal leaves 230.
    event.AddCurrency(231);
    Drive("tap claimEvent\nuntil obtainedItem");
    EXPECT_EQ(event.Value(), 230);
    EXPECT_EQ(Stored()["Currencies"]["HC"], 1550);

    Relaunch();
    // The claim is remembered across the relaunch, so the event does not come back for a second
    // gift.
    EXPECT_EQ(Find<SeasonalEvents>()->GetActiveEvent(), nullptr);
    EXPECT_EQ(SeasonalEventUI::GetTimeBeforeEnd(Time::UtcNow() + 36h), "Ends today!");
}

} // namespace

namespace {

// The cap is 33 days: 12 passes through unchanged and 40 becomes 33. The mark of a cancelled term
// is appended after the cap.
TEST(MembershipTextTest, TheDaysLeftAreCappedAndACancelledTermSaysSo) {
    EXPECT_EQ(MembershipPanelUI::GetActiveText(12, false), "Active: 12 days");
    EXPECT_EQ(MembershipPanelUI::GetActiveText(40, false), "Active: 33 days");
    EXPECT_EQ(MembershipPanelUI::GetActiveText(40, true), "Active: 33 days (Cancelled)");
}

} // namespace

TEST(CheckoutTest, EachRefusalIsToldInItsShopsWords) {
    using enum PurchaseResult;
    using Checkout::Refusals;
    // One refusal as Checkout receives it, with the text and the display time that must come out.
    struct Case {
        PurchaseResult result;
        CurrencyType currency;
        Refusals refusals;
        const char* text;
        float seconds;
    };
    // The same result reads differently by shop: FailAlreadyOwned is "Purchase failed" for 2
    // seconds in the store, but "Already owned" for 1 second in the PvP shop. For a lack of
    // currency the kind of currency picks the words.
    for (const Case& c :
         {Case{FailNoCurrency, CurrencyType::Soft, Refusals::Store, "Not enough gold", 1},
          Case{FailNoCurrency, CurrencyType::Hard, Refusals::Store, "Not enough gems", 1},
          Case{FailNoCurrency, CurrencyType::PvPToken, Refusals::PvpShop, "Purchase failed", 1},
          Case{FailConnection, CurrencyType::Hard, Refusals::Store, "Purchase failed", 1},
          Case{FailNoInventorySpace, CurrencyType::Hard, Refusals::Store, "Purchase failed", 2},
          Case{FailAlreadyOwned, CurrencyType::Hard, Refusals::Store, "Purchase failed", 2},
          Case{FailNoInventorySpace, CurrencyType::PvPToken, Refusals::PvpShop, "No inventory space", 1},
          Case{FailAlreadyOwned, CurrencyType::PvPToken, Refusals::PvpShop, "Already owned", 1},
          Case{FailWrongPrice, CurrencyType::Soft, Refusals::PvpShop, "Purchase failed", 2}}) {
        const Checkout::Refusal refusal = Checkout::GetRefusal(c.result, c.currency, c.refusals);
        EXPECT_EQ(refusal.Text, c.text) << EnumName(c.result);
        EXPECT_EQ(refusal.Seconds, c.seconds) << EnumName(c.result);
    }
}

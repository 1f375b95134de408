/*
 * Sends rewards down the roads by which a player gets them, such as direct grants, chests, eggs
 * and purchases, and checks that the game's holdings agree with what a relaunch brings back. A
 * test logs in with chosen account records, takes the holdings as JSON, acts through the game's
 * managers and compares. Requests with an answer go through one waiting helper, which steps the
 * game until the callback has run. Each test relaunches at least once, so a reward that was shown
 * but not stored, or stored twice, turns up as a difference.
 */
#include "contract/BackendFunctions.h"
#include "drive/Holdings.h"
#include "engine/Engine.h"
#include "hero/skills/Skills.h"
#include "items/model/WearableItems.h"
#include "items/ores/Ores.h"
#include "liveops/store/ItemPurchaser.h"
#include "liveops/store/StoreItemsData.h"
#include "rewards/chests/Chest.h"
#include "rewards/chests/Chests.h"
#include "rewards/eggs/Eggs.h"
#include "rewards/energy/GameEnergy.h"
#include "rewards/obtainables/ContainerItems.h"
#include "rewards/obtainables/ObtainableCatalog.h"
#include "rewards/obtainables/ObtainableHelper.h"
#include "rewards/obtainables/ObtainableItems.h"
#include "server/frame/Context.h"
#include "server/player/Player.h"
#include "session/gateway/BackendAPI.h"
#include "session/login/BackendAuthentication.h"
#include "support/SessionTest.h"

#include <set>

namespace {

using Json = nlohmann::json;

Obtainable Reward(std::string_view name) {
    return ObtainableCatalog::Instance().Find(name);
}

/// Whatever road a reward takes, the next login must show what the game showed.
class RewardRoadsTest : public SessionScreenTest, public Tracked {
protected:
    Json Holdings() {
        // The erase applies to every comparison made through this method, so a reward that moved
        // nothing but quest progress would count as no change.
        Json holdings = DriveHolding::ReadAll(GetDriver());
        // Rewards advance quests, and some kinds of quest start over at each login.
        holdings.erase("quests");
        return holdings;
    }

    void ExpectTheSameAfterRelaunch() {
        // Saving comes before the snapshot, so that changes still waiting to be sent are not
        // mistaken for lost ones after the relaunch.
        SaveEverything();
        const Json shown = Holdings();
        Relaunch();
        // The diff is a JSON patch, empty when both sides are equal, so a failure prints just the
        // paths that differ.
        EXPECT_EQ(Json::diff(shown, Holdings()), Json::array());
    }

    // Starts a request and steps the game until its callback has filled the local result. The
    // callback writes to that local by reference, so it has to run before this method returns. If
    // no answer comes, the expectation fails and value() throws, which ends the test instead of
    // handing back an invented result.
    template <typename Result, typename Ask>
    Result Await(Ask ask) {
        std::optional<Result> result;
        ask(Callback<const Result&>(this, [&](const Result& answer) { result = answer; }));
        Find<BackendAPI>()->Hurry();
        EXPECT_TRUE(StepUntil([&] { return result.has_value(); }));
        return result.value();
    }

    Obtainables Open(int chestId, int amount) {
        // The chest type is dereferenced unchecked, so the id must be one that the game knows. A
        // refused opening still answers, with an empty list.
        return Await<Obtainables>(
            [=](auto done) { Find<Chests>()->OpenChests(*Chests::GetChestType(chestId), amount, done); });
    }

    HatchResult Hatch(Rarity kind, int amount) {
        return Await<HatchResult>([=](auto done) { Find<Eggs>()->HatchEggs(Eggs::GetEggType(kind), amount, done); });
    }

    /// What a purchase for money tells the server; the game then grants the product as any other reward.
    void RecordPurchase(const std::string& productId) {
        // Only the first callback sets the flag, so a purchase that the server does not confirm
        // fails the expectation below.
        bool isRecorded = false;
        Find<BackendAPI>()->CallQuietly(BackendOperations::RedeemProduct, {{"ProductId", productId}},
                                        {this, [&] { isRecorded = true; }}, {});
        Find<BackendAPI>()->Hurry();
        EXPECT_TRUE(StepUntil([&] { return isRecorded; }));
    }

    PurchaseResult Buy(std::string_view name) {
        return Await<PurchaseResult>([&](auto done) {
            // The purchaser answers with a result and an item, while the waiting helper takes one
            // value, so the inner lambda drops the item. It copies the callback because it may run
            // long after this call has returned.
            Find<ItemPurchaser>()->TryPurchaseItem(
                Find<ObtainableItems>()->GetItem(Reward(name)->Id, false),
                {this, [done](PurchaseResult result, const Obtainable&) { done(result); }});
        });
    }
};

TEST_F(RewardRoadsTest, EveryKindThatTheGameGrantsChangesTheHoldingsAndIsStoredOnce) {
    LogInWithAllManagers(Json::object());
    std::set<ObtainableKind> kinds;
    for (const char* name :
         {"starter-bundle", "chests-wood-3", "gold-100", "eggs-rare-3", "energy-refill", "inventory-slots",
          "membership", "iron-5", "recipe:3", "shards-for-epic-skill", "stray-shards", "skill:17", "skill-shards-5",
          "tickets-2", "upgrade-kit", "wearable:1001", "avatar:20", "companion:2"}) {
        // Taken anew for each name, so a reward has to change what the earlier ones left behind,
        // not just the fresh account.
        const Json before = Holdings();
        // A membership is only ever sold, and the server starts one only with its purchase.
        if (std::string_view(name) == "membership")
            RecordPurchase(name);
        // The same reward stands on both sides of a null entry: the null must be passed over
        // without cutting the list short, and the repeat must count as a second grant.
        ObtainableHelper::ObtainItems({Reward(name), nullptr, Reward(name)});
        EXPECT_NE(Holdings(), before) << name;
        kinds.insert(Reward(name)->GetKind());
    }
    // Names of the same kind count once in the set, so a new kind in the enumeration fails here
    // until a reward of it joins the list above.
    EXPECT_EQ(kinds.size(), EnumValues<ObtainableKind>().size() - 1) << "all but pet shards";
    EXPECT_EQ(Holdings()["gold"], 2200);
    EXPECT_EQ(Holdings()["energy"], 240);
    // The list above grants each reward twice, hence the doubled sum: 2 * 42 = 84 shards.
    EXPECT_EQ(Holdings()["skillShards"], 2 * (30 + 7 + 5));
    // The companion was granted twice as well, but owning it is not a count, so one entry remains.
    EXPECT_EQ(Holdings()["companions"].size(), 1);
    ExpectTheSameAfterRelaunch();
}

TEST_F(RewardRoadsTest, EveryStackRewardOfEveryChestIsStoredOnce) {
    Json account;
    // Forty of each chest match the openings below, eight batches of five, so the last batch uses
    // up the stock and none is refused for want of chests.
    for (const auto& chest : ObtainableCatalog::Instance().AllChests())
        account["ReadOnlyData"]["chest_" + std::to_string(chest->ID)] = 40;
    LogInWithAllManagers(account);

    // Kinds gather here across all chests, so the superset check at the end speaks of the chests
    // together.
    std::set<ObtainableKind> seen;
    for (const auto& chest : ObtainableCatalog::Instance().AllChests()) {
        for (int batch = 0; batch < 8; ++batch) {
            for (const Obtainable& reward : Open(chest->ID, 5))
                seen.insert(reward->GetKind());
        }
        for (const Obtainable& reward : chest->StackRewards)
            EXPECT_THAT(seen, testing::Contains(reward->GetKind()));
    }
    using enum ObtainableKind;
    // Other kinds may turn up too; these six must.
    EXPECT_THAT(seen, testing::IsSupersetOf({Skill, Recipe, Wearable, Companion, Chest, PetShard}));
    ExpectTheSameAfterRelaunch();
}

TEST_F(RewardRoadsTest, EggsGivePetsUntilNoneIsLeftAndThenShards) {
    // The 300 eggs are used up exactly: 1 for the first pet, 29 * 10 = 290 in batches, and 9 at
    // the end. Changing one of these numbers means changing the others, or the total below is not
    // 0.
    LogInWithAllManagers({{"ReadOnlyData", {{"egg_rare", 300}}}});
    EXPECT_EQ(Hatch(Rarity::Rare, 1).NewPets.size(), 1) << "the first egg holds a pet";
    for (int batch = 0; batch < 29; ++batch)
        Hatch(Rarity::Rare, 10);
    const HatchResult last = Hatch(Rarity::Rare, 9);
    EXPECT_TRUE(last.NewPets.empty());
    // The order matters to the next check too: only in a sorted list do equal rarities stand side
    // by side, where adjacent_find can see them.
    EXPECT_TRUE(std::ranges::is_sorted(last.Shards, {}, &ObtainableItem::GetRarity));
    // The shards of one rarity come as one reward, however many eggs gave them.
    EXPECT_EQ(std::ranges::adjacent_find(last.Shards, {}, &ObtainableItem::GetRarity), last.Shards.end());
    EXPECT_EQ(Find<Eggs>()->GetTotalEggs(), 0);
    ExpectTheSameAfterRelaunch();
}

TEST_F(RewardRoadsTest, OpeningMoreThanIsOwnedIsRefusedAndLosesNothing) {
    LogInWithAllManagers({{"ReadOnlyData", {{"chest_1", 2}, {"egg_common", 1}}}});
    const Json before = Holdings();
    // Three are asked for and two are owned: the opening is refused as a whole, not cut down to
    // two. The next line asks for a kind of which none is owned.
    EXPECT_TRUE(Open(1, 3).empty());
    EXPECT_TRUE(Open(2, 1).empty());
    const HatchResult hatched = Hatch(Rarity::Common, 2);
    EXPECT_TRUE(hatched.NewPets.empty() && hatched.Shards.empty());
    EXPECT_EQ(Holdings(), before);
    ExpectTheSameAfterRelaunch();
}

/// Between the draw and the settling call, another device opens the same chests or eggs, so the server refuses them.
TEST_F(RewardRoadsTest, NothingDrawnShowsBeforeTheServerAgreesAndARefusalShowsWhatItHolds) {
    LogInWithAllManagers({{"ReadOnlyData", {{"chest_2", 1}, {"chest_4", 1}, {"egg_rare", 1}}}});
    const std::string me = Find<BackendAuthentication>()->GetPlayerId();
    // Runs work on the player's server record directly, without a call from the game, so the game
    // cannot notice the change by itself.
    const auto onServer = [this, me](const std::function<void(server::Player&)>& work) {
        OnServer([&](server::Context& context) {
            server::Player player = context.GetPlayer(me);
            work(player);
        });
    };
    // Each opening tells whether it granted anything, and its key names both the count and the
    // server's stored draw.
    const std::pair<std::string, std::function<bool()>> openings[] = {
        {"chest_2", [this] { return !Open(2, 1).empty(); }},
        // Its contents are skills.
        {"chest_4", [this] { return !Open(4, 1).empty(); }},
        {"egg_rare", [this] { return !Hatch(Rarity::Rare, 1).NewPets.empty(); }},
    };
    for (const auto& [key, open] : openings) {
        const Json before = Holdings();
        bool isTaken = false;
        bool isShownEarly = false;
        const Tracked watch;
        Find<BackendAPI>()->OnAnswerWaited.Subscribe(&watch, [&, key = key](double) {
            onServer([&](server::Player& player) {
                // A stored draw marks the moment between the two calls. Setting the count to 0 any
                // earlier would have the draw itself refused, and the settling call would never be
                // tried.
                if (!isTaken && player.InternalData().GetJson("draws_" + key, Json::array()).size() > 0) {
                    player.ReadOnlyData().SetInt(key, 0);
                    isTaken = true;
                }
            });
        });
        // Looks at the start of each frame and remembers a difference, so contents that showed
        // briefly and were taken back are caught as well.
        Engine::Current().OnFrameBegin.Subscribe(&watch, [&] { isShownEarly = isShownEarly || Holdings() != before; });
        // What quests count of a grant.
        int told = 0;
        Find<Chests>()->OnChestGained.Subscribe(&watch, [&] { ++told; });
        Find<Skills>()->OnSkillUnlocked.Subscribe(&watch, [&](int) { ++told; });
        Find<Ores>()->OnOresObtained.Subscribe(&watch, [&](int) { ++told; });
        EXPECT_FALSE(open()) << key;
        EXPECT_EQ(told, 0) << key;
        EXPECT_TRUE(isTaken) << key;
        EXPECT_FALSE(isShownEarly) << key;
        EXPECT_EQ(Json::diff(before, Holdings()), Json::array()) << key;
        // After the refusal the game still shows the one it had, so the server's count goes back
        // from 0 to 1; otherwise the relaunch at the end would show a difference.
        onServer([&, key = key](server::Player& player) { player.ReadOnlyData().SetInt(key, 1); });
    }
    ExpectTheSameAfterRelaunch();
}

/// The energy recharges, or another screen pays, while an opening waits for the server to agree to what it drew.
TEST_F(RewardRoadsTest, WhatChangesWhileAnOpeningWaitsIsKeptWithItsGrants) {
    LogInWithAllManagers({{"ReadOnlyData", {{"chest_2", 1}, {"egg_rare", 1}}}});
    const std::pair<std::string, std::function<bool()>> openings[] = {
        {"chest", [this] { return !Open(2, 1).empty(); }},
        {"egg", [this] { return !Hatch(Rarity::Rare, 1).NewPets.empty(); }},
    };
    for (const auto& [kind, open] : openings) {
        const int energy = Find<GameEnergy>()->CurrentEnergy;
        bool isDrawn = false;
        bool isTicked = false;
        const Tracked watch;
        Find<Chests>()->OnContentsDrawn.Subscribe(&watch, [&] { isDrawn = true; });
        Find<Eggs>()->OnContentsDrawn.Subscribe(&watch, [&] { isDrawn = true; });
        Engine::Current().OnFrameBegin.Subscribe(&watch, [&] {
            // The energy is added once, at the first frame after the draw, while the opening has
            // yet to finish.
            if (isDrawn && !isTicked) {
                isTicked = true;
                Find<GameEnergy>()->AddEnergy(3, true);
            }
        });
        EXPECT_TRUE(open()) << kind;
        EXPECT_TRUE(isTicked) << kind;
        // If the grants were laid over a copy taken before the draw, the 3 would vanish. Starting
        // from 80, anything below 83 fails; more is allowed, since energy may also come from
        // elsewhere.
        EXPECT_GE(Find<GameEnergy>()->CurrentEnergy, energy + 3) << kind;
    }
    ExpectTheSameAfterRelaunch();
}

TEST_F(RewardRoadsTest, AnItemChestWithNothingToGivePaysItsPriceBack) {
    LogInWithAllManagers({{"ReadOnlyData", {{"chest_5", 2}}}});
    Obtainables everything;
    for (const WearableItem& item : Find<WearableItems>()->GetAll())
        everything.push_back(AsReward(item));
    // Owning every wearable beforehand leaves the item chest nothing new to give.
    ObtainableHelper::ObtainItems(everything);

    const Obtainables refund = Open(5, 2);
    // Two chests give one merged refund of twice the price. The gems must equal it exactly, which
    // also shows that it was paid only once.
    ASSERT_EQ(refund.size(), 1);
    EXPECT_EQ(refund[0]->GetAmount(), 2 * Reward("chest-armoury")->Price);
    EXPECT_EQ(Holdings()["gems"], refund[0]->GetAmount());
    ExpectTheSameAfterRelaunch();
}

TEST_F(RewardRoadsTest, PurchasesAreChargedAndStoredOnceOrRefusedWhole) {
    LogInWithAllManagers({{"Currencies", {{"HC", 80}}}});
    EXPECT_EQ(Buy("gold-pouch"), PurchaseResult::Success);
    EXPECT_EQ(Buy("chest-silver"), PurchaseResult::Success);
    // The first two purchases take the 80 gems down to 10, too few for the egg. As the refusal
    // comes last, the balance of 10 also proves that it charged nothing.
    EXPECT_EQ(Buy("egg-common"), PurchaseResult::FailNoCurrency);
    EXPECT_EQ(Holdings()["gems"], 10);
    EXPECT_EQ(Holdings()["gold"], 1500);
    ExpectTheSameAfterRelaunch();
}

TEST_F(RewardRoadsTest, EveryProductForMoneyIsStoredOnceAndASinglePurchaseSellsOut) {
    LogInWithAllManagers(Json::object());
    for (const Obtainable& product : ObtainableCatalog::Instance().Items()) {
        // Items without a product id are not sold for money, so there is nothing to redeem.
        if (product->GetProductId().empty())
            continue;
        // The server hears of the purchase first, then the game grants the product and notes it as
        // bought.
        Find<BackendAPI>()->Call("redeemProduct", {{"ProductId", product->GetProductId()}});
        ObtainableHelper::ObtainFrom(RewardRoad::MoneyPurchase, *product);
        Find<StoreItemsData>()->BoughtItems.push_back(product->Id);
    }
    ExpectTheSameAfterRelaunch();

    const Ref<BackendAuthentication> login = Find<BackendAuthentication>();
    // Raises the login event once more by hand, so its listeners run again on an account that
    // already holds the purchases; the bundle must still count as sold out.
    login->OnAuthenticated.Raise(*login);
    EXPECT_TRUE(Find<StoreItemsData>()->IsSoldOut(*Find<ObtainableItems>()->GetRealItem("starter_bundle")));
}

TEST_F(RewardRoadsTest, CountsOfAnOlderAccountAreMovedOnce) {
    // The old counts are text under UserData. The numbers are taken over, "many" is no number and
    // yields no chest entry, and the egg count ends up under ReadOnlyData.
    LogInWithAllManagers({{"UserData", {{"tickets", "4"}, {"chest_2", "3"}, {"chest_3", "many"}, {"egg_rare", "2"}}}});
    EXPECT_EQ(Holdings()["tickets"], 4);
    EXPECT_EQ(Holdings()["chests"], (Json{{"2", 3}}));
    EXPECT_EQ(Stored()["ReadOnlyData"]["egg_rare"], "2");
    ExpectTheSameAfterRelaunch();
    // A second relaunch catches a move that repeats itself, which would turn the 4 tickets into 8.
    ExpectTheSameAfterRelaunch();
}

} // namespace

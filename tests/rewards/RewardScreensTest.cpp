/*
 * Plays the reward screens with short scripts of taps and waits, and compares what they show with
 * what the game and the server hold. Most of the work starts from a menu entered with chosen
 * records, the rest from a won match. Rewards reach a screen either through its buttons or by a
 * direct call to the manager or panel behind it. Snapshots taken before and after an action, a
 * relaunch or a kill show whether a reward was granted once, and reading the server's record
 * directly shows what it has drawn or stored.
 */
#include "drive/Holdings.h"
#include "engine/quick/QuickDisplay.h"
#include "foundation/effects/WidgetMotion.h"
#include "foundation/popups/ProcessPanelUI.h"
#include "foundation/text/GameColors.h"
#include "hero/pets/Pets.h"
#include "items/model/WearableCatalog.h"
#include "items/model/WearableSlot.h"
#include "liveops/idle/IdleRewards.h"
#include "match/finish/MatchFinish.h"
#include "rewards/chests/Chest.h"
#include "rewards/chests/ChestRewardUI.h"
#include "rewards/chests/Chests.h"
#include "rewards/currency/PlayerCurrency.h"
#include "rewards/eggs/EggHatchUI.h"
#include "rewards/eggs/Eggs.h"
#include "rewards/obtainables/ObtainableCatalog.h"
#include "rewards/presentation/ObtainItemUI.h"
#include "server/frame/Context.h"
#include "server/player/Player.h"
#include "session/gateway/BackendAPI.h"
#include "session/login/BackendAuthentication.h"
#include "session/services/AdCooldowns.h"
#include "support/BattleTest.h"

#include <QJSValue>

namespace {

using Json = nlohmann::json;

Obtainable Reward(std::string_view name) {
    return ObtainableCatalog::Instance().Find(name);
}

class RewardScreensTest : public BattleScreenTest {
protected:
    // The records go under ReadOnlyData, where the server keeps counts such as chest_1 and
    // egg_common; by default there are none. The terms are marked as accepted beforehand, and the
    // method returns only once the menu scene is there.
    void EnterMenu(const Json& records = Json::object()) {
        LogInWithAllManagers({{"UserData", {{"terms_accepted", "True"}}}, {"ReadOnlyData", records}});
        Scenes::Load("MainMenu");
        Drive("until scene MainMenu");
    }

    Json Holdings() { return DriveHolding::ReadAll(GetDriver()); }

    /// The fill of the bar beside the victory panel's video offer.
    const QQuickItem* OfferFill() {
        // A std::function, because the search calls itself on the children, depth first. It
        // returns the first match, or null when the bar is not there, so callers must check before
        // reading properties.
        const std::function<const QQuickItem*(const QQuickItem*)> find = [&](const QQuickItem* item) {
            if (item->objectName() == "doubleRewardsCooldownFill")
                return item;
            for (const QQuickItem* child : item->childItems()) {
                if (const QQuickItem* found = find(child))
                    return found;
            }
            // The cast keeps the lambda's return type the same in all its returns; a bare nullptr
            // would have a type of its own and stop the deduction.
            return static_cast<const QQuickItem*>(nullptr);
        };
        return find(GetDriver().Display().Window().contentItem());
    }

    Json Lasting() { return DriveHolding::ReadLasting(GetDriver()); }

    /// The count on a menu entry's badge; none while the badge is not shown.
    std::optional<std::string> BadgeOn(const std::string& entry) {
        // The badge is found by name, the entry's own name followed by "Badge", and its first text
        // is the count.
        const std::vector<std::string> texts = ReadWithin(entry + "Badge");
        return texts.empty() ? std::nullopt : std::optional(texts.front());
    }

    /// What the server keeps drawn for the next openings of that record.
    Json ServerDraws(const std::string& key) {
        Json draws;
        const std::string me = Find<BackendAuthentication>()->GetPlayerId();
        OnServer([&](server::Context& context) {
            // A record without a draw reads as an empty array, so callers can compare with
            // Json::array() whether nothing was drawn yet or the draw was used up.
            draws = context.GetPlayer(me).InternalData().GetJson("draws_" + key, Json::array());
        });
        return draws;
    }

    /// Starts `open` and holds the game's calls back as the draw of the contents is answered, before the next call
    /// can leave.
    void StopAtTheDraw(const std::function<void()>& open) {
        const Tracked watch;
        // Ending the session while the first answer is awaited lets that answer arrive but keeps
        // the settling call from leaving. The caller has to relaunch before the game can reach the
        // server again.
        Find<BackendAPI>()->OnAnswerWaited.Subscribe(&watch, [](double) { Find<BackendAPI>()->EndSession(); });
        open();
        EXPECT_TRUE(StepUntil([&] { return !Find<BackendAPI>()->HasSession(); }));
        // Two more frames give the game the chance to show something too early, which the caller
        // then checks.
        Step(2);
    }
};

TEST_F(RewardScreensTest, OfSeveralRewardsEachWaitsForATapButTheLast) {
    EnterMenu();
    Find<ObtainItemUI>()->ShowObtained({Reward("gold-10"), Reward("ticket")});
    // An empty list must neither replace the rewards on show nor leave the screen waiting for a
    // tap that nobody can give.
    Find<ObtainItemUI>()->ShowObtained(Obtainables{});
    // The gold is still there to be tapped after five seconds, while the ticket, being last, goes
    // away untouched within three.
    Drive("wait 5\ntap \"10 gold\"\nuntil \"Ticket\"\nwait 3");
    EXPECT_FALSE(Find<ObtainItemUI>()->IsRunning());
}

TEST_F(RewardScreensTest, TheBurstOfAnObtainedRewardTakesTheColourOfItsHalo) {
    EnterMenu();
    const struct {
        const char* reward;
        const char* colour;
    } bursts[] = {{"shards-for-rare-skill", "#07f16b"}, {"gold-10", "#ffd86b"}};
    for (const auto& burst : bursts) {
        Find<ObtainItemUI>()->ShowObtained(Reward(burst.reward));
        Step();
        // Read one frame after the reward is shown, so the burst has to take its colour at once.
        EXPECT_EQ(Find<OnEnableCopyImageColor>()->ParticleColour(), burst.colour) << burst.reward;
    }
    EXPECT_EQ(FindAll<OnEnableCopyImageColor>().size(), 1u) << "one a reward";
}

TEST_F(RewardScreensTest, TheLastChestOrEggClosesItsRoomAndTakesItsEntryAway) {
    EnterMenu({{"chest_5", 1}, {"egg_common", 3}});
    // With a single chest there is no button for opening several. After the last continue the
    // script goes straight to the eggs without tapping back, so it gets there only if the emptied
    // room closes by itself.
    Drive("tap chestsButton\nuntil openChest");
    EXPECT_FALSE(Sees("openChests"));
    Drive("tap openChest\nuntil continue\ntap continue\ntap eggsButton\ntap \"Hatch 3 eggs\"\nuntil continue\ntap "
          "continue");
    Drive("until heroButton");
    EXPECT_FALSE(Sees("chestsButton") || Sees("eggsButton"));
    EXPECT_TRUE(Find<Pets>()->HasNewPet()) << "the pets screen marks the hatched pet as new";
}

TEST_F(RewardScreensTest, TheWayIntoTheHatcheryCountsTheEggsAndGlowsWhileAnyAreOwned) {
    EnterMenu({{"egg_common", 3}});
    const Egg& common = Eggs::GetEggType(Rarity::Common);
    const Egg& rare = Eggs::GetEggType(Rarity::Rare);
    const auto hatchAll = [](const Egg& egg) { Find<Eggs>()->HatchEggs(egg, Find<Eggs>()->GetTotalEggs(egg), {}); };
    // The steps build on one another, so their order matters: 3 common eggs, 5 with two rare ones,
    // 2 after the common ones hatch, none, 1 again, and 1 + 149 = 150.
    const struct {
        const char* step;
        std::function<void()> change;
        std::optional<std::string> badge;
    } steps[] = {
        {"on entering the menu", [] {}, "3"},
        {"with eggs of another kind", [&] { Find<Eggs>()->AddEggs(rare, 2, true); }, "5"},
        {"with the common ones hatched", [&] { hatchAll(common); }, "2"},
        {"with all hatched", [&] { hatchAll(rare); }, std::nullopt},
        {"with one again", [&] { Find<Eggs>()->AddEggs(rare, 1, true); }, "1"},
        // The count stands in full, where other entries shorten theirs past 99.
        {"past a hundred", [&] { Find<Eggs>()->AddEggs(common, 149, true); }, "150"},
    };
    for (const auto& [step, change, badge] : steps) {
        change();
        Drive("wait 3");
        EXPECT_EQ(BadgeOn("eggsButton"), badge) << step;
        // The glow is expected exactly when a badge is, so both must vanish with the last egg.
        EXPECT_EQ(GetDriver().Display().Locate("eggsButtonHighlight").has_value(), badge.has_value()) << step;
    }
}

TEST_F(RewardScreensTest, TheRevealCountsWhatIsOwnedOnlyOfAnOreOrOfShardsForASkillRarity) {
    EnterMenu();
    const struct {
        const char* reward;
        bool counted;
    } reveal[] = {{"copper-3", true},
                  {"shards-for-rare-skill", true},
                  {"stray-shards", true},
                  {"skill-shards-5", false},
                  {"gold-10", false}};
    Obtainables rewards;
    for (const auto& shown : reveal)
        rewards.push_back(Reward(shown.reward));
    Find<ChestRewardUI>()->ShowRewards(rewards);
    for (const auto& shown : reveal) {
        SCOPED_TRACE(shown.reward);
        Drive("wait 0.6");
        EXPECT_EQ(Sees("tracker"), shown.counted);
        // Compares addresses to find the last entry, which works because the loop variable is a
        // reference into the array. The last reward has no next one to tap for.
        if (&shown != &reveal[std::size(reveal) - 1])
            Drive("tap nextReward");
    }
}

TEST_F(RewardScreensTest, TheRevealHidesItsCountersAndShowsOnlyTheOneThatCurrencyFliesTo) {
    EnterMenu();
    Drive("wait 1");
    // Gives a counter's position and size. A counter that cannot be found fails the test and
    // yields zeros, so the later comparisons can still run.
    const auto where = [&](const char* counter) {
        const std::optional<Rect> place = GetDriver().Display().Locate(counter);
        EXPECT_TRUE(place) << counter;
        return place ? std::pair{place->Origin, place->Size} : std::pair<Vec2, Vec2>{};
    };
    const auto menuGold = where("goldCounter");
    const auto menuGems = where("gemsCounter");
    Find<ChestRewardUI>()->ShowRewards({Reward("ticket"), Reward("gold-10")});
    Drive("wait 0.6");
    // Only the menu's counters, behind the reveal, are left to be found.
    EXPECT_EQ(where("goldCounter"), menuGold);
    EXPECT_EQ(where("gemsCounter"), menuGems);
    Drive("tap nextReward\nwait 0.6");
    // Once the gold is revealed, the lookup finds the reveal's own gold counter, in another place
    // than the menu's. The gems stay where they were, as no gems are flying.
    EXPECT_NE(where("goldCounter"), menuGold);
    EXPECT_EQ(where("gemsCounter"), menuGems);
}

TEST_F(RewardScreensTest, TheRevealSizesEachPictureByItsKindAndAWearablesBySlot) {
    EnterMenu();
    const auto wearable = [](WearableSlot slot) {
        const auto& all = WearableCatalog::Instance().All();
        // The search result is dereferenced unchecked, so the catalogue must hold a wearable for
        // each slot asked for here.
        return AsReward(*std::ranges::find(all, slot, &WearableItem::Slot));
    };
    // Beside a pile of gold at 100.
    const std::vector<std::pair<Obtainable, int>> reveal = {{Reward("gold-10"), 100},
                                                            {Reward("ticket"), 100},
                                                            {Reward("egg-common"), 110},
                                                            {Reward("copper-3"), 80},
                                                            {wearable(WearableSlot::Body), 135},
                                                            {wearable(WearableSlot::MainHand), 130},
                                                            {wearable(WearableSlot::Shoe), 80},
                                                            {wearable(WearableSlot::Head), 110}};
    Obtainables rewards;
    for (const auto& [reward, size] : reveal)
        rewards.push_back(reward);
    Find<ChestRewardUI>()->ShowRewards(rewards);
    std::optional<float> gold;
    for (const auto& [reward, size] : reveal) {
        SCOPED_TRACE(reward->GetName());
        Drive("wait 0.6");
        const std::optional<Rect> picture = GetDriver().Display().Locate("rewardPicture");
        ASSERT_TRUE(picture);
        // The first picture is the gold, so it becomes the yardstick, and the gold entry must stay
        // first in the list.
        if (!gold)
            gold = picture->Size.X;
        // Compares ratios, not pixels, so the window's size plays no part: with gold 200 wide, a
        // body piece at 135 should be about 270.
        EXPECT_NEAR(picture->Size.X / *gold, size / 100.0f, 0.02f);
        if (&reward != &reveal.back().first)
            Drive("tap nextReward");
    }
}

TEST_F(RewardScreensTest, TheIdleGoldIsSavedWhenDueWhileAChestOrAnEggIsOpened) {
    EnterMenu({{"chest_1", 1}, {"egg_common", 1}, {"idle_gold_stacks", "0"}});
    // Six update intervals and a second to spare; with an interval of 10 seconds that would be 61.
    constexpr float kDueSave = 6 * IdleRewards::UpdateIntervalSeconds + 1;
    // The loop variable is a std::string so that it can be joined to the script text with +, which
    // two literals do not allow.
    for (const std::string room : {"chestsButton", "eggsButton"}) {
        SCOPED_TRACE(room);
        // Read again for each room, since the wait in the first one has already moved the record
        // on.
        const Json before = Stored()["ReadOnlyData"]["idle_gold_stacks"];
        Drive("tap " + room + "\nwait 1");
        WaitSeconds(kDueSave);
        EXPECT_NE(Stored()["ReadOnlyData"]["idle_gold_stacks"], before);
        Drive("tap back\nuntil heroButton");
    }
}

TEST_F(RewardScreensTest, TheCountersShowAmountsInFullBelowAHundredThousandAndThenInThousands) {
    EnterMenu();
    for (const auto& [gold, shown] :
         {std::pair{25000, "25000"}, std::pair{99999, "99999"}, std::pair{100000, "100K"}, std::pair{123456, "123K"}}) {
        const Ref<PlayerCurrency> wallet = Find<PlayerCurrency>();
        // Adds the difference to reach the wanted total: going from 25000 to 99999 adds 74999.
        // 99999 is the last amount shown in full, and 123456 loses its remainder and reads 123K.
        wallet->Increase(gold - wallet->GetAmount(CurrencyType::Soft), CurrencyType::Soft, false);
        Drive("wait 1");
        EXPECT_THAT(ReadWithin("goldCounter"), testing::Contains(shown)) << gold;
    }
}

TEST_F(RewardScreensTest, ARefusedOpeningLeavesTheRoomUsable) {
    EnterMenu();
    // The game believes in a chest and an egg that the server has never heard of.
    Find<Chests>()->AddChests(*Chests::GetChestType(1), 1, false);
    // Raised by hand so that listeners learn of the chest before the script looks for its entry.
    Find<Chests>()->OnChestsUpdated.Raise();
    Find<Eggs>()->AddEggs(Eggs::GetEggType(Rarity::Common), 1, false);
    // The opening button has to come back after the message, and back has to work, or the script
    // cannot reach the eggs.
    Drive("tap chestsButton\ntap openChest\nuntil \"Failed to open chests\"\nuntil openChest\ntap back");
    Drive("tap eggsButton\ntap hatch\nuntil \"Failed to open eggs\"\nuntil hatch\ntap back\nuntil heroButton");
}

TEST_F(RewardScreensTest, AChestOrAnEggIsStillSealedOrWhollyGrantedWheneverTheGameIsKilled) {
    EnterMenu({{"chest_1", 2}, {"egg_common", 2}});
    // The openings look up their managers when called, so the same function works both before the
    // kill and in the relaunched game.
    const std::pair<std::string, std::function<void()>> openings[] = {
        {"chest_1", [] { Find<Chests>()->OpenChests(*Chests::GetChestType(1), 1, {}); }},
        {"egg_common", [] { Find<Eggs>()->HatchEggs(Eggs::GetEggType(Rarity::Common), 1, {}); }},
    };
    for (const auto& [key, open] : openings) {
        // Saved first, so that the sealed state is one which a kill cannot take back.
        SaveEverything();
        const Json sealed = Lasting();
        StopAtTheDraw(open);
        EXPECT_EQ(Lasting(), sealed) << "nothing shows before the server agrees";
        const Json drawn = ServerDraws(key);
        // Without a stored draw the kill would have come too early, and the comparison after the
        // relaunch would prove nothing.
        ASSERT_FALSE(drawn.empty()) << key;
        RelaunchAfterAKill();
        EXPECT_EQ(Lasting(), sealed);
        EXPECT_EQ(ServerDraws(key), drawn) << "the next opening finds the same contents";

        // Opens again with the draw still kept on the server. This time the settling call gets
        // through: the lasting holdings change and the draw is used up.
        open();
        SaveEverything();
        const Json opened = Lasting();
        EXPECT_NE(opened, sealed);
        EXPECT_EQ(ServerDraws(key), Json::array()) << "and takes them";
        RelaunchAfterAKill();
        EXPECT_EQ(Lasting(), opened) << "nothing is lost once it has been answered";
    }
}

TEST_F(RewardScreensTest, ARefusedSessionEndsTheWait) {
    EnterMenu({{"chest_1", 1}, {"egg_common", 1}});
    SaveEverything();
    Find<BackendAPI>()->EndSession();
    Drive("tap chestsButton\ntap openChest\nwait 5");
    // The hatchery is opened directly because the chest room, still waiting for its answer, offers
    // no way back to the menu. Both rooms are then waiting at once.
    Find<EggHatchUI>()->OpenPanelClick(true);
    Drive("tap hatch\nwait 5");
    EXPECT_FALSE(ui::Locate("back") || ui::Locate("openChest") || ui::Locate("hatch"));

    // One refusal has to release both rooms: their buttons return and the progress panel goes
    // away.
    Find<BackendAPI>()->OnSessionRefused.Raise();
    EXPECT_TRUE(ui::Locate("back") && ui::Locate("openChest") && ui::Locate("hatch"));
    EXPECT_FALSE(Find<ProcessPanelUI>()->IsActive());
}

TEST_F(RewardScreensTest, EnergyComesFromAVideoOncePerCooldownAndFromAPurchase) {
    EnterMenu();
    // A cancelled video must leave the energy at 80 and the offer standing, since the next script
    // taps it again.
    Drive("tap energyCounter\ntap energyVideo\ntap standInCancel\nuntil \"Show Ad Failed\"");
    EXPECT_EQ(Holdings()["energy"], 80);
    Drive("tap energyVideo\nuntil standInAccept\ntap standInAccept\nuntil \"Energy Boost\"\nuntil buyEnergy");
    EXPECT_FALSE(Sees("energyVideo"));
    // The video and the purchase together add 100, and the total may pass the 80 that the counter
    // shows as its limit.
    Drive("tap buyEnergy\ntap standInAccept\nuntil obtainedItem\nuntil \"180/80\"");
    EXPECT_EQ(Stored()["Currencies"]["EN"], 180);
}

TEST_F(RewardScreensTest, AnOfferInItsCooldownDrawsItsBarInPlainWhite) {
    LogInWithAllManagers();
    // The watch is noted before the match, so the cooldown is already running when the victory
    // panel appears.
    AdCooldowns::AddWatch(AdCooldowns::LastWatchKey);
    EnterStage(3);
    AwaitMyTurn();
    WinMatch();
    Drive("until \"Watch a video\"");
    const QQuickItem* fill = OfferFill();
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->property("color").value<QColor>(), QColor(Qt::white));
    // A rectangle's gradient is drawn in place of its colour, so the white alone would not show
    // what is seen.
    EXPECT_TRUE(fill->property("gradient").value<QJSValue>().isNull()) << "a plain fill, not the bar's ramp";
}

TEST_F(RewardScreensTest, AVideoDoublesTheStacksOfAVictoryOnceAndBringsNoWearableBack) {
    LogInWithAllManagers();
    EnterStage(3);
    AwaitMyTurn();
    WinMatch();
    // Replaces the match's rewards by a known set before the offer is taken: two stacks and a
    // wearable.
    Find<MatchFinish>()->MatchRewards = {Reward("gold-100"), Reward("egg-rare"), Reward("wearable:1020")};
    const Json before = Holdings();
    Drive("until doubleRewards\ntap doubleRewards\nuntil standInAccept\ntap standInAccept\nuntil \"Rewards doubled\"");
    EXPECT_FALSE(Sees("doubleRewards"));
    const QQuickItem* fill = OfferFill();
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->property("color").value<QColor>(), QColor(GameColors::HOSTILE_COLOR)) << "the claimed fill";
    // The relaunch comes first, so the amounts below are the stored ones. Gold grows by 100 and
    // rare eggs by 1, one further grant of each stack, while the items stay as they were.
    Relaunch();
    EXPECT_EQ(Holdings()["gold"], before["gold"].get<int>() + 100);
    EXPECT_EQ(Holdings()["eggs"]["rare"], before["eggs"]["rare"].get<int>() + 1);
    EXPECT_EQ(Holdings()["items"], before["items"]);
}

} // namespace

/*
 * Drives the main menu's mode pages as a player would: opening, closing and launching them, and
 * checking fees, locks, loot, difficulty and fades. OpenMenu logs in with a chosen level and
 * ticket count, and ReturnToMenu loads the menu directly between cases. The menu reopens the
 * challenge list when the previous scene was a challenge, so the tests that loop over modes make
 * SceneLoader forget that scene first.
 */
#include "contract/ExperienceCurve.h"
#include "drive/Driver.h"
#include "engine/platform/Prefs.h"
#include "engine/quick/QuickDisplay.h"
#include "engine/scene/Scenes.h"
#include "foundation/transitions/UITransition.h"
#include "hero/skills/Skills.h"
#include "match/flow/MatchManager.h"
#include "modes/challenge/QuickChallenge.h"
#include "modes/launch/ModeLoot.h"
#include "modes/tower/TowerBonuses.h"
#include "rewards/currency/PlayerCurrency.h"
#include "rewards/currency/Tickets.h"
#include "session/startup/SceneLoader.h"
#include "session/startup/SceneNames.h"
#include "support/Pictures.h"
#include "support/SessionTest.h"

#include <QQuickItem>

namespace {

class ModeMenusTest : public SessionScreenTest {
protected:
    /// `changes` is merged into the veteran's account.
    void OpenMenu(int level, int tickets, const nlohmann::json& changes = nlohmann::json::object()) {
        nlohmann::json account = VeteranAccount();
        account["Statistics"]["Experience"] = ExperienceCurve::GetExperienceToLevel(level);
        account["ReadOnlyData"]["tickets"] = tickets;
        // Applied last, so `changes` wins over the level and tickets set above. A merge patch goes
        // into nested objects, so changing one currency leaves the others, while a null would
        // remove its key.
        account.merge_patch(changes);
        LogInWithAllManagers(account);
        Prefs::SetInt("review", 1);
        ReturnToMenu();
    }

    void ReturnToMenu() {
        Scenes::Load(SceneNames::MainMenu);
        WaitSeconds(1);
    }

    static int CountTickets() { return Find<Tickets>()->CurrentTickets; }
};

TEST_F(ModeMenusTest, TakesTheFeeOnceAndOnlyFromAPlayerWhoHasIt) {
    struct Door {
        std::string Card;
        int Fee;
        std::string Scene;
        // A raid and a god fight take their fee only once the screen is covered, so a game that ends during the fade
        // keeps it.
        bool IsPaidAtTap;
        // The challenge offers no button to a player without a ticket; the others say why at the tap.
        bool IsHiddenWithout = false;
    };
    // With this key set, opening the challenge page adds no ticket, so the counts below stay
    // exact. The test of the locked opponent leaves it unset and expects one.
    Prefs::SetInt("chui_fo", 1);
    OpenMenu(60, 0);
    for (const auto& [card, fee, scene, isPaidAtTap, isHiddenWithout] :
         std::vector<Door>{{"challengeButton", 1, "Game_QuickChallenge", true, true},
                           {"towerButton", 1, "Game_TowerofPower", true},
                           {"draftButton", 1, "Game_Draft", true},
                           {"godFightButton", 2, "Game_GodFight", false},
                           {"raidButton", 3, "Game_Raid", false}}) {
        SCOPED_TRACE(card);
        // Spends whatever the last case left, then gives one ticket less than the fee. For the
        // challenge that is none at all.
        Find<Tickets>()->UseTickets(CountTickets());
        Find<Tickets>()->AddTickets(fee - 1, true);
        Drive("tap " + card +
              (isHiddenWithout ? "\nuntil gone launch" : "\ntap launch\nuntil \"Not enough tickets\"\nwait 3"));
        EXPECT_EQ(CountTickets(), fee - 1);

        // Brings the count to twice the fee, enough to pay twice by mistake. For the raid 2 + 4 =
        // 6: still 6 after the tap, and 3 once its scene has loaded.
        Find<Tickets>()->AddTickets(fee + 1, true);
        // The position is kept, so that the second tap lands at the same place at once, without
        // waiting for the button again.
        const Vec2 button = GetDriver().Await("launch");
        GetDriver().Tap(button);
        EXPECT_EQ(CountTickets(), isPaidAtTap ? fee : 2 * fee);
        GetDriver().Tap(button);
        Drive("until scene " + scene);
        EXPECT_EQ(CountTickets(), fee);
        // Otherwise the menu would take this for the way back from a challenge and open its list
        // over the next card.
        SceneLoader::ForgetPreviousScene();
        ReturnToMenu();
    }
}

TEST_F(ModeMenusTest, EachModesLootTellsItsChanceWhenHeld) {
    struct Tile {
        std::string Card;
        std::string Widget;
        std::string Line;
    };
    Prefs::SetInt("chui_fo", 1);
    OpenMenu(60, 0);
    for (const auto& [card, widget, line] : std::vector<Tile>{{"challengeButton", "modeLoot0", "%"},
                                                              {"godFightButton", "modeLoot0", "%"},
                                                              {"raidButton", "modeLoot0", "%"},
                                                              {"towerButton", "launchLoot0", "Floors "},
                                                              {"draftButton", "launchLoot0", "%"}}) {
        SCOPED_TRACE(card);
        const std::string text = '"' + line + '"';
        Drive("tap " + card);
        const Vec2 tile = GetDriver().Await(widget);
        // The line must be missing before the hold, or seeing it during the hold would prove
        // nothing.
        EXPECT_FALSE(Sees(text));
        bool isTold = false;
        // The line is read in the callback, while the tile is held. A chance of -100% on screen
        // counts as a failure.
        GetDriver().Hold(tile, 1, [&] { isTold = Sees(text) && !Sees("\"-100%\""); });
        EXPECT_TRUE(isTold);
        ReturnToMenu();
    }
}

TEST_F(ModeMenusTest, ShowsALockedOpponentWithoutAWayInAndGivesOneTicket) {
    OpenMenu(13, 0);
    // The third opponent asks for level 18 and the player is at 13, so the page shows the level in
    // place of the launch button and the difficulty.
    Drive("tap challengeButton\nuntil launch\ntap entry2\nuntil \"Level 18\"");
    EXPECT_FALSE(Sees("launch"));
    EXPECT_FALSE(Sees("difficulty"));
    // The page has now been opened twice, yet the count has gone from 0 to 1 only.
    Drive("back\ntap challengeButton\nuntil launch");
    EXPECT_EQ(CountTickets(), 1);

    // Without selected skills the launch is refused: the ticket stays, and after three seconds the
    // menu is still the active scene.
    Find<Skills>()->SelectSkills({});
    Drive("tap launch\nwait 3");
    EXPECT_EQ(CountTickets(), 1);
    EXPECT_EQ(Scenes::ActiveName(), SceneNames::MainMenu);
}

TEST_F(ModeMenusTest, TheChallengeListReopensOnlyOnTheWayBackFromAChallenge) {
    // The way back gives no first-opening ticket.
    OpenMenu(13, 1);
    // An empty scene is the menu loaded again straight away, which leaves the list as it was.
    for (const auto& [from, reopens] : std::vector<std::pair<std::string, bool>>{
             {"Game_QuickChallenge", true}, {"", true}, {"Game_Raid", false}, {"", false}}) {
        SCOPED_TRACE(from);
        if (from.empty()) {
            Scenes::Load(SceneNames::MainMenu);
        } else {
            LoadScene([](SceneBuilder&) {}, from);
            // Leaves the named scene through SceneLoader, which is how the menu learns where the
            // player came from. The plain Scenes::Load above skips that step.
            SceneLoader::LoadScene(SceneNames::MainMenu);
        }
        Drive("until scene MainMenu\nwait 1");
        EXPECT_EQ(Sees("launch"), reopens);
    }
    EXPECT_EQ(CountTickets(), 1);
}

TEST_F(ModeMenusTest, EachPageOpensClosesAndLaunchesWithItsOwnFades) {
    Prefs::SetInt("chui_fo", 1);
    OpenMenu(60, 20);
    std::vector<int> ids;
    const Tracked watch;
    const auto listen = [&] {
        ids.clear();
        // Dropping the old subscription first keeps an id from being recorded twice. The
        // transition is looked up again because a launch has changed the scene since.
        Find<UITransition>()->OnTransitionFinished.Unsubscribe(&watch);
        Find<UITransition>()->OnTransitionFinished.Subscribe(&watch, [&](int id) { ids.push_back(id); });
    };
    const struct {
        std::string Card;
        std::string Scene;
        // The ids in the order they finish. For the challenge 152 and 153 open the page, 154 and
        // 155 close it, 152 and 153 open it again and 151 launches.
        std::vector<int> Ids;
    } pages[] = {
        {"challengeButton", "Game_QuickChallenge", {152, 153, 154, 155, 152, 153, 151}},
        {"raidButton", "Game_Raid", {180, 181, 182, 183, 180, 181, 184}},
        {"godFightButton", "Game_GodFight", {190, 191, 192, 193, 190, 191, 194}},
        {"towerButton", "Game_TowerofPower", {162}},
        {"draftButton", "Game_Draft", {195}},
    };
    listen();
    Drive("tap adventureButton\nuntil adventureHero\nwait 1\nback\nuntil gone adventureHero\nwait 1");
    EXPECT_EQ(ids, (std::vector<int>{98, 99, 96, 95}));
    for (const auto& [card, scene, expected] : pages) {
        listen();
        // The tower and the draft finish a fade only on launch, so a single expected id means
        // there is no opening and closing to try.
        if (expected.size() > 1)
            Drive("tap " + card + "\nuntil launch\nwait 1\nback\nuntil gone launch\nwait 1");
        Drive("tap " + card + "\nuntil launch\nwait 1\ntap launch\nuntil scene " + scene);
        EXPECT_EQ(ids, expected) << card;
        SceneLoader::ForgetPreviousScene();
        ReturnToMenu();
    }
}

TEST_F(ModeMenusTest, AMatchUncoversTheHexagonsItWasLaunchedBehindAndTheMenuTheFadeItWasLeftBehind) {
    OpenMenu(13, 1);
    const auto opensCovered = [this](const std::string& scene, const std::string& control) {
        Drive("until scene " + scene);
        Step();
        // One frame into the scene the transition must still run and hide the control; within a
        // second it must have ended and shown it. Both are needed, as a scene without any cover
        // would pass the second check alone.
        const bool covered = Find<UITransition>()->IsRunning() && !Sees(control);
        const bool uncovered = StepUntil([&] { return !Find<UITransition>()->IsRunning() && Sees(control); }, 1);
        return covered && uncovered;
    };
    Drive("tap challengeButton\ntap launch");
    EXPECT_TRUE(opensCovered("Game_QuickChallenge", "firstSide"));
    Find<MatchManager>()->Exit();
    // On the way back from a challenge, its page is open again.
    EXPECT_TRUE(opensCovered("MainMenu", "launch"));
}

TEST_F(ModeMenusTest, ARaidTileNamesItsLevelAndARaidAboveThePlayerOffersNoLaunch) {
    OpenMenu(40, 3);
    // The list holds a raid at the player's level, 40, and one at 45. Tapping the second must take
    // the launch button away.
    Drive("tap raidButton\nuntil launch\nuntil \"Level 40\"\nuntil \"Level 45\"\ntap entry1\nwait 0.5");
    EXPECT_FALSE(Sees("launch"));
}

TEST_F(ModeMenusTest, TheChallengesDifficultyStepsBetweenItsArrowsAndStopsAtEitherEnd) {
    Prefs::SetInt("chui_fo", 1);
    OpenMenu(60, 1);
    const auto shown = [this] { return ReadWithin("difficultyText"); };
    Drive("tap challengeButton\nuntil launch\nwait 1");
    EXPECT_THAT(shown(), testing::ElementsAre("Normal"));
    EXPECT_FALSE(Sees("difficultyLeft")) << "nothing comes before the first";
    // The steps go to Nightmare, back to Hard and to Nightmare again, so the left arrow is proved
    // to work before the last step leaves the right one gone.
    for (const auto& [arrow, difficulty] : std::vector<std::pair<std::string, std::string>>{
             {"Right", "Hard"}, {"Right", "Nightmare"}, {"Left", "Hard"}, {"Right", "Nightmare"}}) {
        Drive("tap difficulty" + arrow + "\nwait 0.3");
        EXPECT_THAT(shown(), testing::ElementsAre(difficulty)) << arrow;
    }
    EXPECT_FALSE(Sees("difficultyRight")) << "nothing comes after the last";
    Drive("tap launch\nuntil scene Game_QuickChallenge");
    // The launched match must get the difficulty shown on the page, not the first one.
    EXPECT_EQ(Find<QuickChallenge>()->GetLaunchedDifficulty(), Difficulty::Nightmare);
}

TEST_F(ModeMenusTest, StartsTheFirstDraftForFreeFromItsNotice) {
    OpenMenu(20, 1);
    Drive("tap tryMode\nuntil choice0");
    // A paid draft would have taken the only ticket.
    EXPECT_EQ(CountTickets(), 1);
    EXPECT_EQ(ModeLoot::GetDailyBonus(GameMode::Tutorial), 0) << "a mode without loot has no bonus";
}

TEST_F(ModeMenusTest, RedrawsTheTowersHandOnceForGold) {
    // The redraw costs 100 gold, so 99 is just too little to pay for it.
    OpenMenu(60, 1, {{"Currencies", {{"SC", 99}}}});
    Drive("tap towerButton\ntap launch\nuntil endTurn");
    Find<TowerBonuses>()->ShowBonusesUI();
    Drive("tap rerollGold\nuntil \"Not enough gold\"");

    // Makes 200 gold, enough for two redraws. After two quick taps 100 must be left, and the
    // redraw by video must be gone as well.
    Find<PlayerCurrency>()->Increase(101, CurrencyType::Soft, true);
    const Vec2 button = GetDriver().Await("rerollGold");
    GetDriver().Tap(button);
    GetDriver().Tap(button);
    WaitSeconds(1);
    EXPECT_EQ(Find<PlayerCurrency>()->GetAmount(CurrencyType::Soft), 100);
    EXPECT_FALSE(Sees("rerollVideo"));
}

TEST_F(ModeMenusTest, TheChallengeOpensScrolledToTheLastUnlockedOpponentByItsPlaceBetweenTheFirstAndTheLast) {
    OpenMenu(30, 1);
    Drive("tap challengeButton\nuntil launch\nwait 0.5");
    const QQuickItem* entries = FindItem(GetDriver().Display().Canvas(), "entries");
    ASSERT_TRUE(entries);
    const QQuickItem* page = entries;
    // Climbs from the list to the nearest parent that has a `selected` property. Reaching the top
    // without one leaves null, which the assertion below catches.
    while (page && !page->property("selected").isValid())
        page = page->parentItem();
    ASSERT_TRUE(page);
    const int selected = page->property("selected").toInt();
    const int count = entries->property("count").toInt();
    // At either end the list would rest at its limit whatever the formula. In between, the share
    // is the index over count - 1: number 3 of 7 entries, counted from 0, gives 0.5.
    ASSERT_GT(selected, 0);
    ASSERT_LT(selected, count - 1) << "an opponent between the first and the last";
    EXPECT_NEAR(ScrolledShare("entries"), static_cast<double>(selected) / (count - 1), 0.01);
}

} // namespace

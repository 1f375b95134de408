/*
 * Walks through the adventure map and the menus around it as a player would, by sending short
 * scripts of taps and waits to the screen. A test logs in with an account that has won a given
 * number of stages, then taps its way on or enters the menu again from another scene. That scene
 * matters, because the menu decides by it what to open or announce. Results are read from what the
 * screen shows and from the energy, tickets and skills of the session.
 */
#include "hero/skills/Skills.h"
#include "liveops/levels/Levels.h"
#include "modes/adventure/Adventure.h"
#include "modes/adventure/map/AdventureRegionInfoUI.h"
#include "modes/adventure/map/AdventureUI.h"
#include "modes/launch/ModularLaunchPanel.h"
#include "modes/unlocks/GameModeUnlockNotificationUI.h"
#include "modes/unlocks/LevelLockedButton.h"
#include "rewards/chests/ChestsUI.h"
#include "rewards/currency/Tickets.h"
#include "rewards/energy/GameEnergy.h"
#include "session/startup/SceneLoader.h"
#include "support/AdventureAccounts.h"
#include "support/SessionTest.h"

namespace {

class AdventureMenusTest : public SessionScreenTest {
protected:
    void OpenMenu(const nlohmann::json& account) {
        LogInWithAllManagers(account);
        EnterMenuFrom("Elsewhere");
    }

    // Loads an empty scene under the given name and goes on to the main menu from there, so that
    // the menu takes it for the scene the player has left. The wait gives whatever the menu opens
    // on arrival time to show.
    void EnterMenuFrom(const std::string& scene) {
        LoadScene([](SceneBuilder&) {}, scene);
        SceneLoader::LoadScene("MainMenu");
        Drive("until scene MainMenu\nwait 1.5");
    }

    // Returns to the menu as if the stage had just been won, without a match. CompleteLevelPoint
    // is not told the stage, so the launched stage has to be set before it.
    void ReturnFromWinning(int stageId, Difficulty difficulty = Difficulty::Normal) {
        Adventure& adventure = *Find<Adventure>();
        adventure.SetLaunchedStage(stageId);
        adventure.LaunchedDifficulty = difficulty;
        adventure.CompleteLevelPoint(2, difficulty);
        EnterMenuFrom(Adventure::kSceneName);
    }

    // A level is set through the experience it takes to reach it.
    static void SetLevel(int level) { Find<Levels>()->Experience = Levels::GetExperienceToLevel(level); }
};

} // namespace

TEST_F(AdventureMenusTest, WhatIsLockedSaysWhy) {
    OpenMenu(Adventurer(WonStages(5)));
    Drive(R"(tap adventureButton
             tap regionDodezi_2
             tap "Locked!"
             tap regionDodezi_1
             tap difficulty
             tap "Nightmare"
             tap "Beat previous difficulty"
             until "Normal"
             until battle6)");
    // Five stages are won, so battle6 is the next one and battle7 is not on the map yet.
    EXPECT_FALSE(Sees("battle7"));

    Find<AdventureRegionInfoUI>()->ShowRegion(AdventureRegion::HalfCompletion, Difficulty::Normal);
    Drive(R"(until "Complete adventure 50% to unlock this bonus level")");
}

TEST_F(AdventureMenusTest, TheMapNamesTheLandOfTheIslandInItsMiddle) {
    OpenMenu(Adventurer(WonStages(5)));
    Drive("tap adventureButton\nuntil \"Land of Dodezi\"");
    Drive("tap mapForwards\nwait 0.2\ntap mapForwards\nwait 0.2\ntap mapForwards\nuntil \"Land of Vuzez\"");
    // The new name has to replace the old one, not appear beside it.
    EXPECT_FALSE(Sees("\"Land of Dodezi\""));
}

TEST_F(AdventureMenusTest, TheMapOpensAtItsStartUntilARegionIsOpenedAndThenWhereItWasLeft) {
    OpenMenu(Adventurer(WonStages(40)));
    // Even with 40 stages won, the first visit opens at the first land.
    Drive("tap adventureButton\nuntil \"Land of Dodezi\"");
    Drive("tap mapForwards\nwait 0.2\ntap mapForwards\nwait 0.2\ntap mapForwards\nuntil \"Land of Vuzez\"");
    // Opening a region is what makes the map keep its place. After leaving and coming back, it
    // must show Vuzez without another step forwards.
    Drive("tap regionVuzez_1\ntap closeRegion\nwait 1\nback\nuntil adventureButton\ntap adventureButton");
    Drive("until \"Land of Vuzez\"");
    EXPECT_FALSE(Sees("\"Land of Dodezi\""));
}

TEST_F(AdventureMenusTest, TheBackKeyLeavesTheMapThoughTheDifficultyListStandsOpen) {
    OpenMenu(Adventurer(WonStages(5)));
    // A single back has to be enough: if it closed just the list, the adventure button would not
    // come up.
    Drive("tap adventureButton\ntap regionDodezi_1\ntap difficulty\nuntil difficultyOption1\nback\nuntil "
          "adventureButton");
}

TEST_F(AdventureMenusTest, AHeroWithoutSkillsIsWarnedBeforePaying) {
    OpenMenu(Adventurer(WonStages(5)));
    Find<Skills>()->SelectSkills({});
    int launched = 0;
    Find<AdventureUI>()->OnLevelLaunched.Subscribe(Find<Adventure>().Get(), [&] { ++launched; });
    // Abandoning the warning must leave all 80 energy. Confirming it on the second try takes 5,
    // and the counter shows one launch for both tries. The stage labelled battle6 has the id 5.
    Drive("tap adventureButton\ntap regionDodezi_1\ntap battle6\ntap \"Abandon\"");
    EXPECT_EQ(Find<GameEnergy>()->CurrentEnergy, 80);
    Drive("tap battle6\ntap confirm\nuntil scene Game_Adventure");
    EXPECT_EQ(launched, 1);
    EXPECT_EQ(Find<GameEnergy>()->CurrentEnergy, 75);
    EXPECT_EQ(Find<Adventure>()->LaunchedStageId, 5);
}

TEST_F(AdventureMenusTest, TheFirstBossOffersOnePackWhichWaitsUntilItIsChosen) {
    OpenMenu(Adventurer(WonStages(7)));
    ReturnFromWinning(7);
    EXPECT_FALSE(Find<AdventureRegionInfoUI>()->IsShown());
    // Closing the choice leaves a notice that opens it again. Picking the first pack unlocks its
    // skill 26 but not 42, and takes the notice away.
    Drive("until pickPack1\ntap close\ntap freePackNotice\ntap pickPack1\nwait 5");
    EXPECT_TRUE(Find<Skills>()->IsUnlocked(26));
    EXPECT_FALSE(Find<Skills>()->IsUnlocked(42));
    EXPECT_FALSE(Sees("freePackNotice"));

    // After a win that brings no pack, the region opens by itself, at the difficulty just played
    // and with the next battle.
    ReturnFromWinning(0, Difficulty::Hard);
    Drive("until \"Hard\"\nuntil battle2");
}

TEST_F(AdventureMenusTest, EachModeIsAnnouncedOnceWithinItsLevels) {
    OpenMenu(Adventurer(WonStages(5)));
    // The rows build on each other, since a mode that was confirmed is not announced again. At
    // level 15 the Challenge notice comes on the way back from the adventure but not from a raid.
    // At 45 Tower and Raid are both due and take one visit each, and the third visit has nothing
    // left.
    const struct {
        int Level;
        const char* From;
        std::optional<GameMode> Announced;
    } visits[] = {{15, "Game_Raid", {}},
                  {15, "Game_Adventure", GameMode::Challenge},
                  {30, "Game_Raid", {}},
                  {45, "Game_Raid", GameMode::Tower},
                  {45, "Game_Raid", GameMode::Raid},
                  {45, "Game_Raid", {}}};

    for (const auto& [level, from, announced] : visits) {
        SetLevel(level);
        EnterMenuFrom(from);
        ASSERT_EQ(Sees("tryMode"), announced.has_value()) << level << " from " << from;
        if (!announced)
            continue;
        std::optional<GameMode> confirmed;
        const auto notice = Find<GameModeUnlockNotificationUI>();
        // Removes the handlers of the menu itself, so that confirming just records the mode and
        // does not open its page.
        notice->OnConfirmed.Clear();
        notice->OnConfirmed.Subscribe(&*notice, [&](GameMode mode) { confirmed = mode; });
        Drive("tap tryMode");
        EXPECT_EQ(confirmed, announced);
    }
}

TEST_F(AdventureMenusTest, TheChallengesNoticeOpensItsPageAtOnceWithTheFirstTicket) {
    OpenMenu(Adventurer(WonStages(5)));
    SetLevel(15);
    EnterMenuFrom(Adventure::kSceneName);
    const int tickets = Find<Tickets>()->CurrentTickets;
    Drive("tap tryMode");
    // Asked right after the tap, without waiting for it, so the page has to be open by then.
    EXPECT_TRUE(Sees("launch"));
    EXPECT_EQ(Find<Tickets>()->CurrentTickets, tickets + 1);
    Drive("back\nuntil gone launch");
}

TEST_F(AdventureMenusTest, AModesCardOpensAtItsLevel) {
    OpenMenu(Adventurer(WonStages(5)));
    LevelLockedButton card(GameMode::Challenge);
    // Level 13 opens challenges, so 12 is the last level at which the card is locked and names the
    // level it needs.
    for (const int level : {12, 13}) {
        SetLevel(level);
        card.Refresh("Ready");
        EXPECT_EQ(card.Get("enabled").Bool(), level == 13);
        EXPECT_EQ(card.Get("caption").Text(), level == 13 ? "Ready" : "Level 13");
    }
}

TEST_F(AdventureMenusTest, TheLaunchDialogCallsOnlyItsLatestCaller) {
    OpenMenu(Adventurer(WonStages(5)));
    ModularLaunchPanel& panel = *Find<ModularLaunchPanel>();
    std::vector<int> launches;
    // The second Show comes while the dialog is still open for the first caller and has to replace
    // its handler, so that one tap reports caller 2 alone.
    for (const int caller : {1, 2}) {
        panel.Show({.Title = "Tower", .Price = 1, .LootBonus = 0.05f}, {&panel, [&, caller] {
                                                                            panel.Hide();
                                                                            launches.push_back(caller);
                                                                        }});
    }
    // A loot bonus of 0.05 is shown as +500, which is 0.05 * 10000.
    Drive("until \"+500 Magic Find\"\ntap launch");
    EXPECT_THAT(launches, testing::ElementsAre(2));
}

TEST_F(AdventureMenusTest, ALevelRewardReachedOnTheMapShowsItsNoticeOnceTheChestsClose) {
    OpenMenu(Adventurer(WonStages(5)));
    Drive("tap adventureButton\nwait 1");
    ASSERT_FALSE(Sees("levelRewardNotice"));
    // The level rises while the map is open, so no menu closes at that moment.
    SetLevel(Levels::MaxLevel);
    Drive("wait 1");
    EXPECT_FALSE(Sees("levelRewardNotice")) << "the row looks again only as a menu closes";
    // Opening and closing the chests provides the closing menu that makes the row look again and
    // find the reward.
    Find<ChestsUI>()->OpenChestsPanelClick(true);
    Drive("wait 1");
    Find<ChestsUI>()->OpenChestsPanelClick(false);
    Drive("until levelRewardNotice");
}

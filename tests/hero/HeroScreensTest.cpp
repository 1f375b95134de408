/*
 * Plays through the hero screens as a player would, by scripts of taps, drags, typing and waits,
 * and then checks the managers and the backend's stored data. Most tests enter the main menu as
 * either a veteran or a new player, and the two accounts decide which parts of the menu are open.
 * Some screens are opened by direct calls, to reach states that taps would not. An "until" line in
 * a script waits for a widget or text, so the lines after it depend on that state.
 */
#include "contract/GameStatics.h"
#include "drive/Reach.h"
#include "engine/platform/Prefs.h"
#include "engine/quick/QuickDisplay.h"
#include "foundation/popups/ProcessPanelUI.h"
#include "hero/avatars/AvatarUI.h"
#include "hero/avatars/Avatars.h"
#include "hero/barber/Barber.h"
#include "hero/barber/BarberUI.h"
#include "hero/builds/BuildSaves.h"
#include "hero/filters/FiltersUI.h"
#include "hero/firstpick/FirstBuildPickUI.h"
#include "hero/menu/CharacterUI.h"
#include "hero/skills/SkillShards.h"
#include "hero/skills/Skills.h"
#include "session/gateway/BackendAPI.h"
#include "session/player/PlayerData.h"
#include "skills/ScriptableSkill.h"
#include "skills/SkillEnums.h"
#include "support/SessionTest.h"

namespace {

using Json = nlohmann::json;
using testing::ElementsAre;

class HeroScreensTest : public SessionScreenTest {
protected:
    // Managers must be logged in before the menu scene loads. On return the scene is up, so tests
    // can tap at once.
    void EnterMenu(const Json& account = VeteranAccount()) {
        LogInWithAllManagers(account);
        Scenes::Load("MainMenu");
        Drive("until scene MainMenu");
    }

    void ShowSkill(int id) {
        Find<CharacterUI>()->OpenShowSkillClick(id);
        // Waiting for the button alone shows that the card exists; the further second gives it
        // time to settle before the test taps on it.
        Drive("until selectSkill\nwait 1");
    }

    // Holds nothing but the accepted terms, so tests using it start with the first skills and
    // unfinished tutorials.
    static Json NewPlayer() { return {{"UserData", {{"terms_accepted", "True"}}}}; }

    /// Opens the filter panel, taps through it and confirms; the panel's answer.
    FilterData ConfirmFilters(FilterCategory category, const std::string& taps = {}) {
        std::optional<FilterData> answer;
        const Tracked watch;
        // The subscription has to be in place before the panel is confirmed. It writes to a local
        // variable through a reference, and `watch` is declared after that variable so that it is
        // destroyed first.
        Find<FiltersUI>()->OnConfirmed.Subscribe(&watch,
                                                 [&](FilterCategory, const FilterData& data) { answer = data; });
        Find<FiltersUI>()->Show(category);
        Drive((taps.empty() ? "" : taps + "\n") + "tap confirmFilters\nuntil gone confirmFilters");
        EXPECT_TRUE(answer.has_value());
        // A missing answer has already failed the check above; the default only lets the calling
        // test run on instead of throwing.
        return answer.value_or(FilterData{});
    }
    // Picks at random among the locked skills of this one rarity, so the price is the same
    // whichever skill comes up.
    static int LockedSkill() { return Find<Skills>()->GetRandomLockedSkill({Rarity::Epic})->ID; }

    /// The veteran with `shards` skill shards, on the card of a locked skill, having tapped to buy it; gives its id.
    int TryToBuyALockedSkill(int shards) {
        Json account = VeteranAccount();
        account["Currencies"]["SH"] = shards;
        EnterMenu(account);
        const int id = LockedSkill();
        ShowSkill(id);
        Drive("tap selectSkill\ntap buySkill");
        return id;
    }
};

TEST_F(HeroScreensTest, TheTutorialsKeepTheMenuShutAndTheFirstSkillsSelected) {
    EnterMenu(NewPlayer());
    Drive("tap heroButton\ntap \"Complete tutorials\"");
    ShowSkill(2);
    // Selecting and resetting are each refused with the same message, which has to be tapped away
    // before the next step.
    Drive("tap selectSkill\ntap \"Complete tutorials\"\ntap resetSkills\ntap \"Complete tutorials\"");
    EXPECT_THAT(Find<Skills>()->SelectedSkillIds, ElementsAre(74, 55, 2, 40));
}

TEST_F(HeroScreensTest, TheSlotsHoldSevenSkillsInTheOrderShown) {
    EnterMenu();
    ShowSkill(9);
    // After skill 9 goes in, all seven slots are taken, so skill 7 is refused.
    Drive("tap selectSkill\ntap skill7\ntap selectSkill\ntap \"All slots are in use!\"");
    Drive(
        "tap skillSlot1\ntap \"Deactivate\"\ntap skill7\ntap \"Activate\"\nwait 1\ndrag skillSlot0 skillSlot6\nwait 1");
    // Skill 7 took the freed slot 1 without moving its neighbours, and the drag from slot 0 to
    // slot 6 swapped the two ends, which puts 9 first and 74 last.
    EXPECT_THAT(Find<Skills>()->SelectedSkillIds, ElementsAre(9, 7, 2, 40, 6, 59, 74));
    Drive("tap resetSkills\nuntil gone resetSkills\nback\nuntil heroButton");
    EXPECT_EQ(Stored()["ReadOnlyData"]["active_skills"], "");
}

TEST_F(HeroScreensTest, TheBackKeyClosesTheMenuThoughASortListStandsOpen) {
    EnterMenu();
    // A single press of the key has to close the whole menu, not merely the open list.
    Drive("tap heroButton\ntap petsTab\ntap sortOrder\nuntil sortOrderOption1\nback\nuntil gone petsTab");
}

TEST_F(HeroScreensTest, EachTabIsHeadedByTheTitleOfItsScreen) {
    EnterMenu();
    Drive("tap heroButton");
    // The title stands at the top left, clear of the tabs, whose chosen one shows its caption too.
    const auto titles = [&] {
        std::vector<std::string> found;
        for (const Reach::Widget& widget : Reach(GetDriver().Display().Canvas()).All()) {
            // Widgets without text are skipped. Captions may still fall within this corner, which
            // is why the test asks whether the title is among the texts and not whether it is the
            // only one.
            if (widget.Point.Y < 80 && widget.Point.X < 500 && !widget.Text.empty())
                found.push_back(widget.Text);
        }
        return found;
    };
    for (const auto& [tab, title] : {std::pair{"petsTab", "Pets"},
                                     {"equipmentTab", "Equipment"},
                                     {"companionsTab", "Equipment"},
                                     {"skillsTab", "Skills"}}) {
        SCOPED_TRACE(tab);
        Drive(std::string("tap ") + tab + "\nwait 1");
        EXPECT_THAT(titles(), testing::Contains(title));
    }
}

TEST_F(HeroScreensTest, ASkillCannotBeBoughtWithShardsThatEitherSideLacks) {
    // The price is 150, as the purchase from 160 in the next test shows, so 149 is one short and
    // the game refuses by itself.
    const int id = TryToBuyALockedSkill(149);
    Drive("tap \"Not enough shards\"");
    // Only the game's own count rises to 150. The backend still holds 149, so this time the
    // refusal comes from its side and the skill stays locked.
    Find<SkillShards>()->AddShards(1, false);
    Drive("tap buySkill\nuntil \"Not enough shards\"\nuntil buySkill");
    EXPECT_TRUE(Find<Skills>()->IsLocked(id));
    EXPECT_EQ(Stored()["Currencies"]["SH"], 149);

    // Without a session the purchase gets no answer and the process panel stays up; the refused
    // session is what takes it down.
    Find<BackendAPI>()->EndSession();
    Drive("tap buySkill\nwait 1");
    EXPECT_TRUE(Find<ProcessPanelUI>()->IsActive());
    Find<BackendAPI>()->OnSessionRefused.Raise();
    EXPECT_FALSE(Find<ProcessPanelUI>()->IsActive());
}

TEST_F(HeroScreensTest, ABoughtSkillIsUnlockedAndPaidForOnBothSides) {
    const int id = TryToBuyALockedSkill(160);
    // The popup names the new skill at once, over the unlock splash.
    Drive("until skillUnlock\nuntil \"New skill unlocked\"");
    EXPECT_TRUE(Sees("skillUnlock"));
    EXPECT_TRUE(Find<Skills>()->IsUnlocked(id));
    // 160 less the price of 150 leaves 10, in the game as well as in the stored data below.
    EXPECT_EQ(Find<SkillShards>()->CurrentShards, 10);
    const Json stored = Stored();
    EXPECT_EQ(stored["Currencies"]["SH"], 10);
    // The id must be stored once, not merely be present.
    EXPECT_EQ(std::ranges::count(GameStatics::ParseIds(stored["UserData"].value("unlocked_skills", "")), id), 1);
}

TEST_F(HeroScreensTest, ABuildNeedsANameOfItsOwnAndIsDeletedByALongPress) {
    EnterMenu();
    // Slot 5 takes the very name that slot 1 proposes when it is saved unedited, so slot 1 is
    // refused while slot 2 is not.
    Find<BuildSaves>()->CreateSave(5, "Save_1");
    Drive("tap heroButton\ntap builds\ntap buildSlot1\ntap saveBuild\nuntil invalidName\ntap close\ntap "
          "buildSlot2\nuntil saveBuild");
    EXPECT_FALSE(Sees("invalidName"));
    Drive("tap close\nhold buildSlot5\ntap \"Yes\"\nuntil gone \"Save_1\"");
    // Slot 1 is checked too: the refused save must have left nothing behind.
    EXPECT_FALSE(Find<BuildSaves>()->GetSave(1) || Find<BuildSaves>()->GetSave(5));
}

TEST_F(HeroScreensTest, TheBarberKeepsTheOldLookUntilItIsConfirmedAndTheNameAccepted) {
    EnterMenu(NewPlayer());
    Find<BarberUI>()->Open(true);
    // The changed face is abandoned with the back button and must not show up in any later look.
    Drive("tap nextFace\ntap back\nuntil heroButton");
    Find<BarberUI>()->OpenWithNameModule();
    // The barber is no menu of the back key's: over no menu, the key asks whether to quit.
    Drive("tap previousSkin\ntap nameInput\ntype <\ntap confirmLook\nuntil \"Invalid name\"\nback\nuntil quitGame\ntap "
          "cancel");
    // Only the server sees that this is too short without its blank.
    Drive("tap nameInput");
    GetDriver().Type(" ");
    Drive("tap confirmLook\nuntil toast\ntap toast");
    // The skin has been changed and confirmation tried twice, yet the look is still the default,
    // because a refused name holds back the whole change.
    EXPECT_EQ(Find<Barber>()->CurrentVisuals.ToData(), CharacterVisualsData{});

    Drive("tap nameInput\ntype Wren\ntap confirmLook\nuntil heroButton");
    Relaunch();
    EXPECT_EQ(Find<PlayerData>()->PlayerName(), "Wren");
    // One step back from skin 0 wraps round to 5. The other two values are 0, so the face from the
    // first visit was dropped.
    EXPECT_EQ(Find<Barber>()->CurrentVisuals.ToData(), (CharacterVisualsData{0, 0, 5}));
}

TEST_F(HeroScreensTest, ARefusedNameIsNoLongerCalledInvalidOnceItIsChanged) {
    EnterMenu(NewPlayer());
    Find<BarberUI>()->OpenWithNameModule();
    // The message has to go on typing alone; there is no second confirmation after the r.
    Drive("tap nameInput\ntype W\ntap confirmLook\nuntil \"Invalid name\"\ntap nameInput\ntype r\nuntil gone \"Invalid "
          "name\"");
}

TEST_F(HeroScreensTest, PickingAClassIsRecordedAndChangesNoSkill) {
    EnterMenu(NewPlayer());
    Find<FirstBuildPickUI>()->ForceOpenFirstPickPanel();
    // Cancelling returns to the choice of classes, so Archer can be picked after Warrior.
    Drive("tap pickWarrior\nuntil \"Starting skills [Warrior]\"\ntap cancelClass\ntap pickArcher\ntap "
          "confirmClass\nuntil heroButton");
    EXPECT_TRUE(FirstBuildPickUI::IsPickDone());
    EXPECT_THAT(Find<Skills>()->SelectedSkillIds, ElementsAre(74, 55, 2, 40));
    // Once a pick is recorded the ordinary opening declines, while ForceOpenFirstPickPanel above
    // opened the panel directly.
    EXPECT_FALSE(Find<FirstBuildPickUI>()->TryOpenFirstPickPanel());
    EXPECT_FALSE(Find<FirstBuildPickUI>()->IsOpen());
}

TEST_F(HeroScreensTest, APickHoldsItsButtonsThroughTheZoomAndASecondPickWaitsForBack) {
    EnterMenu(NewPlayer());
    Find<FirstBuildPickUI>()->ForceOpenFirstPickPanel();
    Drive("wait 1\ntap pickWarrior\nwait 0.1");
    EXPECT_FALSE(Sees("confirmClass")) << "not while the view draws back";
    Drive("until confirmClass");
    // Called directly, since the other class cannot be tapped in this state. The call has to be
    // ignored, leaving the Warrior's skills on show.
    Find<FirstBuildPickUI>()->PickBuild("Archer");
    Drive("wait 0.5\nuntil confirmClass\nuntil \"Starting skills [Warrior]\"");
    EXPECT_FALSE(Sees("\"Starting skills [Archer]\""));
}

TEST_F(HeroScreensTest, ConfirmingWithoutAPickTakesTheWarriorAndASecondConfirmationIsStoredAgain) {
    EnterMenu(NewPlayer());
    const Ref<FirstBuildPickUI> pick = Find<FirstBuildPickUI>();
    pick->ForceOpenFirstPickPanel();
    Drive("wait 1");
    // No class has been picked, so the confirmation itself has to choose one.
    pick->ConfirmSelectionClick();
    EXPECT_TRUE(FirstBuildPickUI::IsPickDone());
    Drive("wait 0.5");
    EXPECT_TRUE(Sees("pickWarrior"));
    EXPECT_FALSE(Sees("pickArcher")) << "only the picked class stays";
    // Removing the record makes the next check meaningful: IsPickDone can only be true again if
    // the second confirmation writes it anew.
    Prefs::Delete("bset");
    pick->ConfirmSelectionClick();
    EXPECT_TRUE(FirstBuildPickUI::IsPickDone());
    // A pick made after confirming must not keep the panel from closing.
    pick->PickBuild("Archer");
    Drive("until heroButton");
    EXPECT_FALSE(pick->IsOpen());
}

// The three openings depend on each other. Magical is switched off in the first, the equipment
// panel does not show that group and so reports it as still off, and the third shows it again with
// everything on.
TEST_F(HeroScreensTest, TheFilterPanelStartsOverOnlyTheGroupsItShowsAndReadsTheOthersAsLeft) {
    EnterMenu();
    const auto hasMagical = [](const FilterData& data) {
        return std::ranges::count(data.ActiveSkillTypes, SkillType::Magical) > 0;
    };
    EXPECT_FALSE(hasMagical(ConfirmFilters(FilterCategory::Skills, "tap filterTypeMagical")));
    EXPECT_FALSE(hasMagical(ConfirmFilters(FilterCategory::Equipment))) << "a hidden group keeps its last state";
    EXPECT_TRUE(hasMagical(ConfirmFilters(FilterCategory::Skills))) << "a shown group starts with everything on";
}

TEST_F(HeroScreensTest, EachOpeningOfTheFilterPanelSortsByRarityAndTheAnswerKeepsThePanelsOrder) {
    EnterMenu();
    // Changes the order away from Rarity first, so that the next opening has something to reset.
    EXPECT_EQ(ConfirmFilters(FilterCategory::Equipment, "tap sortOrder\ntap sortOrderOption1").SortOrder,
              FilterType::GearScore);
    // A sort order that the companions lack would leave their list empty.
    const FilterData answer = ConfirmFilters(FilterCategory::Companions, "tap filterRarityRare\ntap filterRarityRare");
    EXPECT_EQ(answer.SortOrder, FilterType::Rarity);
    EXPECT_EQ(answer.ActiveRarities, FilterData::Cleared().ActiveRarities);
}

TEST_F(HeroScreensTest, TheAvatarsOpenScrolledToTheChosenOnesRowByItsPlaceBetweenTheFirstAndTheLast) {
    EnterMenu();
    std::vector<const AvatarItem*> ordered;
    for (const AvatarItem& avatar : AvatarCatalog::All())
        ordered.push_back(&avatar);
    // A stable sort keeps the catalog's order within each rarity, so a position in this list tells
    // the row in which the panel shows the avatar.
    std::ranges::stable_sort(ordered, {}, &AvatarItem::Rarity);
    // Rounds up so that a partly filled last row counts: if a row held 4, 21 avatars would give
    // (21 + 3) / 4 = 6 rows.
    const int rows = (static_cast<int>(ordered.size()) + AvatarUI::ItemsInRow - 1) / AvatarUI::ItemsInRow;
    // With fewer than four rows the cases below would overlap, and a single row would divide by
    // zero.
    ASSERT_GE(rows, 4);
    Drive("tap settings");
    for (const int row : {0, 1, rows - 2, rows - 1}) {
        // Takes the first avatar of the row, which exists even when the last row is not full.
        Find<Avatars>()->SelectedAvatar = ordered.at(row * AvatarUI::ItemsInRow);
        Drive("tap chooseAvatar\nuntil avatars");
        // The first row stands at 0 and the last at 1, with equal steps between: of 6 rows, row 1
        // belongs at 1 / 5 = 0.2.
        EXPECT_NEAR(ScrolledShare("avatars"), static_cast<double>(row) / (rows - 1), 0.01) << "row " << row;
        Drive("tap close");
    }
}

} // namespace

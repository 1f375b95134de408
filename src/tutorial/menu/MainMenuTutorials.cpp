/*
 * Leads the player through the menus by reacting to their events. Opening a region may launch a
 * dialog whose callback begins a lesson; from then on the events of the hero menu, its categories,
 * the skill list and the inventory move the finger from step to step. m_Lesson and m_IsLearned
 * hold the progress: BeginLesson sets the locks, CompleteLesson saves the key and points the way
 * out, and EndLesson clears what is left when the hero menu closes. Pets and orbs are explained by
 * a single dialog each, outside of any lesson.
 */
#include "tutorial/menu/MainMenuTutorials.h"

#include "foundation/popups/DialogUI.h"
#include "hero/filters/FiltersUI.h"
#include "hero/menu/CharacterUI.h"
#include "hero/pets/Pets.h"
#include "hero/selection/SkillSelectionUI.h"
#include "hero/skills/Skills.h"
#include "items/equipment/Equipment.h"
#include "items/equipment/EquipmentUI.h"
#include "items/inventory/Inventory.h"
#include "items/inventory/InventoryUI.h"
#include "items/orbs/Orbs.h"
#include "liveops/levels/Levels.h"
#include "modes/adventure/Adventure.h"
#include "modes/adventure/map/AdventureRegionInfoUI.h"
#include "rewards/eggs/Eggs.h"
#include "skills/ScriptableSkill.h"
#include "tutorial/TutorialProgress.h"
#include "tutorial/help/HelpUI.h"
#include "tutorial/pointer/PointerFinger.h"

using namespace TutorialProgress;

namespace {

constexpr const char* ActivateSkillSaveKey = "tut_activate_skill";
constexpr const char* AdventureEquipmentSaveKey = "tut_equip_item";
constexpr const char* PetsFirstEggSaveKey = "tut_first_egg";
constexpr const char* PetsSaveKey = "tut_pets";
constexpr const char* PassivesSaveKey = "tut_passives";
constexpr const char* SkinsSaveKey = "tut_skins";
constexpr const char* EggSaveKey = "tut_eggs";
// Level 10 may still be taught, since the check is for a higher level; from level 11 on the lesson
// counts as done.
constexpr int kLastEquipmentTutorialLevel = 10;

constexpr const char* kSkillText = "You unlocked a new skill! Skills can be activated from the hero menu. You can have "
                                   "up to 7 skills active at once.";
constexpr const char* kEquipmentText = "Great, you got your first item! Items can be equipped from the Hero menu. The "
                                       "menu can be opened by pressing the Book icon (top right).";
constexpr const char* kPetsText = "Here you can find all of the pets in the game. You can unlock pets by hatching eggs "
                                  "found from chests & other rewards.";
constexpr const char* kOrbsText = "From here you can find all of your recipes and crafted orbs. You can attach orbs to "
                                  "items with sockets to improve their power.";

const std::vector<std::string> kSkillHelp = {
    "Your hero takes up to 7 <color=#009ACD>selected</color> skills into battle; tap a skill to read its card and "
    "select it.",
    "A skill costs <color=yellow>action points (AP)</color> to cast, and many must rest for some turns after.",
    "Locked skills are unlocked with skill shards, found in chests and other rewards.",
    "Use the filters to narrow the list.",
};

void Spotlight(std::vector<std::string> widgets, bool mirrored = false) {
    Find<PointerFinger>()->Show(std::move(widgets), PointerFinger::Style::Spotlight, mirrored);
}

} // namespace

bool MainMenuTutorials::IsPassivesTutorialDone() {
    return IsTutorialDone(PassivesSaveKey);
}

bool MainMenuTutorials::IsPetsTutorialDone() {
    return IsTutorialDone(PetsSaveKey);
}

bool MainMenuTutorials::IsSkinsTutorialDone() {
    return IsTutorialDone(SkinsSaveKey);
}

bool MainMenuTutorials::IsEggObtainedTutorialDone() {
    return IsTutorialDone(EggSaveKey);
}

bool MainMenuTutorials::HasObtainedFirstEgg() {
    return IsTutorialDone(PetsFirstEggSaveKey);
}

namespace {

// The key is saved as soon as the dialog is launched, without waiting for it to close, so a second
// call with the same key returns at once.
void ExplainOnce(std::string_view text, std::string_view key) {
    if (IsTutorialDone(key))
        return;
    Find<DialogUI>()->LaunchDialog(text);
    CompleteTutorial(key);
}

void ExplainPets() {
    // A player who owns a pet gets neither the dialog nor the two saved keys.
    if (!Find<Pets>()->OwnedPets().empty())
        return;
    if (!MainMenuTutorials::IsPetsTutorialDone())
        ExplainOnce(kPetsText, PetsSaveKey);
    // Nothing is shown for the egg: its key is just saved, if the player holds one when the pets
    // page opens.
    if (!MainMenuTutorials::HasObtainedFirstEgg() && Find<Eggs>()->GetTotalEggs() > 0)
        CompleteTutorial(PetsFirstEggSaveKey);
}

} // namespace

bool MainMenuTutorials::HasTooManySkills() {
    // With the limit at 5, five unlocked skills still pass for a beginner and six do not.
    // std::ssize gives a signed count, to compare with the signed limit.
    return std::ssize(Find<Skills>()->GetUnlockedSkills()) > kTutorialSkillCount;
}

// May answer true with no key saved, on the number of skills alone.
bool MainMenuTutorials::IsSkillTutorialDone() {
    return IsTutorialDone(ActivateSkillSaveKey) || HasTooManySkills();
}

// Only the saved key settles this for good. An empty inventory also counts as done, having nothing
// to teach with, but the answer turns to false when an item arrives, provided that nothing is worn
// and the level is 10 or lower.
bool MainMenuTutorials::IsEquipmentTutorialDone() {
    return IsTutorialDone(AdventureEquipmentSaveKey) || !Find<Equipment>()->GetEquippedItems().empty() ||
           Find<Inventory>()->IsEmpty() || Find<Levels>()->GetLevel() > kLastEquipmentTutorialLevel;
}

bool MainMenuTutorials::ShouldStartSkillTutorial() {
    const Skills& skills = *Find<Skills>();
    // The lesson consists of selecting this skill, so it needs the skill unlocked and not selected
    // yet.
    return !IsSkillTutorialDone() && skills.IsUnlocked(AmbushHexSkillId) && !skills.IsSelected(AmbushHexSkillId);
}

void MainMenuTutorials::OnCreate() {
    Find<AdventureRegionInfoUI>()->OnOpened.Subscribe(this, &MainMenuTutorials::OnRegionOpened);
    Find<CharacterUI>()->OnOpened.Subscribe(this, [this](bool isOpen, BackPressMono&) { OnHeroMenuOpened(isOpen); });
    Find<CharacterUI>()->OnCategoryOpened.Subscribe(this, &MainMenuTutorials::OnCategoryOpened);
    Find<SkillSelectionUI>()->OnShowSkillDetails.Subscribe(this, &MainMenuTutorials::OnShowSkillDetails);
    Find<SkillSelectionUI>()->OnSkillSelected.Subscribe(this, &MainMenuTutorials::OnSkillSelected);
    Find<SkillSelectionUI>()->OnHelpClicked.Subscribe(this, [this] { OpenSkillHelpClick(true); });
    Find<InventoryUI>()->OnItemSelected.Subscribe(this, [this](bool isWorn) {
        // An item that is worn already has nothing to equip, so the finger moves on only for one
        // that is not.
        if (IsTeaching(Lesson::Equipment) && !isWorn)
            Spotlight({"equip"});
    });
    Find<EquipmentUI>()->OnEquipped.Subscribe(this, [this] {
        if (!IsTeaching(Lesson::Equipment))
            return;
        // Undoes the lock of PointAtFirstItem. Whatever item was equipped, the lesson counts as
        // learned.
        Find<InventoryUI>()->LockGrid(false);
        CompleteLesson(AdventureEquipmentSaveKey);
    });

    // No region event has come yet at this point, so the finger starts with the way into the
    // adventure; OnRegionOpened takes over from there.
    if (!Find<Adventure>()->IsFirstLevelCompleted())
        PointAtFirstBattle(false);
}

/// Into the adventure and its first region, then mirrored at the first stage's battle button.
void MainMenuTutorials::PointAtFirstBattle(bool isRegionOpen) {
    // One flag sets both the lock and the finger's target, so closing the region unlocks the list
    // and points at the way in again.
    Find<AdventureRegionInfoUI>()->LockStageList(isRegionOpen);
    if (isRegionOpen)
        Find<PointerFinger>()->Show({"battle1"}, PointerFinger::Style::Plain, true);
    else
        Find<PointerFinger>()->Show({"regionDodezi_1", "adventurePlay"});
}

void MainMenuTutorials::OnRegionOpened(bool isOpen) {
    // Until the first level is completed, the way into battle comes before any lesson.
    if (!Find<Adventure>()->IsFirstLevelCompleted())
        return PointAtFirstBattle(isOpen);
    if (!isOpen)
        return;
    // One lesson for each opening, the skill first; equipment gets its turn at a later opening,
    // once the skill no longer qualifies.
    if (ShouldStartSkillTutorial()) {
        DispatchStep(TutorialStep::SkillDialogOpened);
        // The lesson begins in the dialog's callback, so until that runs m_Lesson is still None
        // and the back key is not blocked.
        Find<DialogUI>()->LaunchDialog(kSkillText, {this, [this] { BeginLesson(Lesson::Skill); }});
    } else if (!IsEquipmentTutorialDone()) {
        Find<DialogUI>()->LaunchDialog(kEquipmentText, {this, [this] { BeginLesson(Lesson::Equipment); }});
    }
}

void MainMenuTutorials::BeginLesson(Lesson lesson) {
    m_Lesson = lesson;
    // A lesson finished earlier leaves this true, and IsTeaching would then deny every step of the
    // new one.
    m_IsLearned = false;
    Find<FiltersUI>()->IsLocked = true;
    Find<CharacterUI>()->BlockCloseCharacterUI = true;
    // The finger takes the first of these that can be reached: the hero button while the tab is
    // out of sight, then the tab once the menu shows it.
    Spotlight({lesson == Lesson::Skill ? "skillsTab" : "equipmentTab", "adventureHero"}, true);
}

// m_Lesson stays set, so the back key and the filters remain blocked until the hero menu closes
// and EndLesson runs. Only the teaching stops, as IsTeaching now answers false.
void MainMenuTutorials::CompleteLesson(std::string_view key) {
    CompleteTutorial(key);
    m_IsLearned = true;
    Find<CharacterUI>()->BlockCloseCharacterUI = false;
    Find<PointerFinger>()->Show({"back"});
}

// Releases the locks of both lessons, whichever was running. It saves no key, so a lesson cut
// short can begin again when a region is next opened.
void MainMenuTutorials::EndLesson() {
    m_Lesson = Lesson::None;
    Find<SkillSelectionUI>()->LockList(false);
    Find<InventoryUI>()->LockGrid(false);
    Find<FiltersUI>()->IsLocked = false;
    Find<CharacterUI>()->BlockCloseCharacterUI = false;
    Find<PointerFinger>()->Hide();
}

void MainMenuTutorials::OpenSkillHelpClick(bool open) {
    if (open)
        Find<HelpUI>()->Show(kSkillHelp);
    else
        Find<HelpUI>()->Hide();
}

void MainMenuTutorials::OnHeroMenuOpened(bool isOpen) {
    if (!isOpen)
        OpenSkillHelpClick(false);
    // Asks for an active lesson rather than one still being taught: a learned lesson has its
    // filter lock and finger to clear as well.
    if (!isOpen && IsTutorialActive())
        EndLesson();
    else if (isOpen && m_Lesson == Lesson::Skill)
        DispatchStep(TutorialStep::HeroMenuOpened);
}

// The lesson branches ask IsTeaching, so changing category after the lesson is learned leaves the
// finger on the back button. A player with crafted orbs gets no orb dialog, and its key stays
// unsaved.
void MainMenuTutorials::OnCategoryOpened(CharacterUICategory category) {
    if (category == CharacterUICategory::Pets)
        ExplainPets();
    else if (category == CharacterUICategory::Orbs && !IsPassivesTutorialDone() &&
             Find<Orbs>()->GetCraftedOrbs().empty())
        ExplainOnce(kOrbsText, PassivesSaveKey);
    else if (category == CharacterUICategory::Equipment && IsTeaching(Lesson::Equipment))
        PointAtFirstItem();
    else if (category == CharacterUICategory::Skills && IsTeaching(Lesson::Skill))
        PointAtTaughtSkill();
}

// The finger waits unseen until the list has made the skill's item.
void MainMenuTutorials::PointAtTaughtSkill() {
    Find<SkillSelectionUI>()->LockList(true);
    // The list's items are named by skill ID, here "skill17".
    Spotlight({"skill" + std::to_string(AmbushHexSkillId)}, true);
}

void MainMenuTutorials::OnShowSkillDetails(const ScriptableSkill* skill) {
    if (!IsTeaching(Lesson::Skill))
        return;
    // With no skill, or with another one, the lesson goes back a step: the list is locked again
    // and the finger returns to the taught skill.
    if (!skill || skill->ID != AmbushHexSkillId)
        return PointAtTaughtSkill();
    Find<SkillSelectionUI>()->LockList(false);
    DispatchStep(TutorialStep::SkillDetailsShown);
    Spotlight({"selectSkill"});
}

void MainMenuTutorials::OnSkillSelected(const ScriptableSkill& skill, bool isSelected) {
    // Deselecting raises the same event and must not pass for the lesson's goal.
    if (!IsTeaching(Lesson::Skill) || skill.ID != AmbushHexSkillId || !isSelected)
        return;
    // Saved before the step is dispatched, so whoever hears SkillSelected finds the tutorial done
    // and the hero menu free to close.
    CompleteLesson(ActivateSkillSaveKey);
    DispatchStep(TutorialStep::SkillSelected);
}

void MainMenuTutorials::PointAtFirstItem() {
    const std::string cell = Find<InventoryUI>()->GetFirstInventoryItem();
    // With nothing to wear the lesson cannot be finished: hiding only the finger would keep the hero menu shut.
    if (cell.empty())
        return EndLesson();
    // Stays locked until an item is equipped or the lesson ends.
    Find<InventoryUI>()->LockGrid(true);
    Spotlight({cell});
}

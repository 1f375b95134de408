/*
 * Opens and closes the hero menu behind screen fades and keeps its tabs, stat rows and "new" marks
 * up to date. Clicks go through OpenClick, which may refuse them; the fade routines then hand the
 * real change to the first fade as a callback, and that callback launches the second fade. Each
 * change of tab ends in SetCategory, which tells all panels whether they are the open one. The
 * current category and the stats flag are the state that these paths share.
 */
#include "hero/menu/CharacterUI.h"

#include "engine/core/Enum.h"
#include "foundation/popups/TimedPopupUI.h"
#include "foundation/settings/NewUIHelper.h"
#include "foundation/text/SpriteAssetUtility.h"
#include "foundation/text/Strings.h"
#include "foundation/tooltips/TooltipUI.h"
#include "foundation/transitions/TransitionID.h"
#include "foundation/transitions/UITransition.h"
#include "hero/barber/BarberUI.h"
#include "hero/builds/BuildSavesUI.h"
#include "hero/builds/BuildStatItems.h"
#include "hero/companions/CompanionsData.h"
#include "hero/filters/FiltersUI.h"
#include "hero/pets/Pets.h"
#include "hero/skills/Skills.h"
#include "items/equipment/Equipment.h"
#include "items/inventory/Inventory.h"
#include "items/orbs/OrbChoiceUI.h"
#include "items/orbs/Orbs.h"
#include "modes/adventure/Adventure.h"

// Does nothing when no menu can be found at the time of the call, so a dialog has to call this
// once the menu exists.
void CharacterUI::HideOnOpening(ModalDialog& dialog) {
    if (const Ref<CharacterUI> menu = Find<CharacterUI>()) {
        menu->OnOpened.Subscribe(&dialog, [&dialog](bool isOpen, BackPressMono&) {
            if (isOpen)
                dialog.Hide();
        });
    }
}

void CharacterUI::OnCreate() {
    m_Entry.OnClicked.Subscribe(this, [this] { OpenClick(true); });
    m_Entry.Show();
    m_StatsButton.OnClicked.Subscribe(this, &CharacterUI::ToggleShowStats);
    m_BuildsButton.OnClicked.Subscribe(this, [] { Find<BuildSavesUI>()->ActivateSavesClick(true); });
    m_BarberButton.OnClicked.Subscribe(this, [] { Find<BarberUI>()->Open(true); });
    // The barber's page is the hero menu's: left open over the main menu, it would stand for a menu that is gone.
    OnOpened.Subscribe(this, [](bool open, BackPressMono&) {
        if (const Ref<BarberUI> barber = Find<BarberUI>(); !open && barber->IsShown())
            barber->Open(false);
    });
    // The view sends the number of the enum value, as in 1 for Skills, and SetCategory sends the
    // same numbers back. Reordering CharacterUICategory therefore means changing the view too.
    m_View.On("categoryChosen", this,
              [this](int category) { OpenCategory(static_cast<CharacterUICategory>(category)); });
    m_StatItems.On("explain", this, &CharacterUI::ShowStatTooltip);
    WatchTheBuild();
}

// The first five events change what the stat rows add up, and the last two change the "new" marks.
// The stat handler returns at once while the stats are hidden, so these events cost little then.
void CharacterUI::WatchTheBuild() {
    Find<Equipment>()->OnUpdated.Subscribe(this, &CharacterUI::RefreshStatItems);
    Find<Inventory>()->OnItemsChanged.Subscribe(this, &CharacterUI::RefreshStatItems);
    Find<Pets>()->OnPetSelected.Subscribe(this, &CharacterUI::RefreshStatItems);
    Find<Pets>()->OnPetUpgraded.Subscribe(this, &CharacterUI::RefreshStatItems);
    Find<Skills>()->OnSelectedSkillsUpdated.Subscribe(this, &CharacterUI::RefreshStatItems);

    Find<Skills>()->OnSkillUnlocked.Subscribe(this, &CharacterUI::RefreshNewMarks);
    NewUIHelper::OnMarked().Subscribe(this, &CharacterUI::RefreshNewMarks);
}

// Any one of three things holds the menu open: the tutorial's flag, a shown orb choice, or a
// single panel that says no. Without panels the last test passes.
bool CharacterUI::IsBackPressAllowed() const {
    const Ref<OrbChoiceUI> orbChoice = Find<OrbChoiceUI>();
    return !BlockCloseCharacterUI && !(orbChoice && orbChoice->IsShown()) &&
           std::ranges::all_of(FindAll<CharacterCategoryPanel>(),
                               [](const auto& panel) { return panel->CanBackPress(); });
}

void CharacterUI::OpenClick(bool open) {
    Find<TooltipUI>()->Hide();
    Find<FiltersUI>()->Hide();
    // Without a skill the first stage could not be won, so the menu opens for that.
    const bool isTooEarly = !Find<Adventure>()->IsFirstLevelCompleted() && !Find<Skills>()->SelectedSkillIds.empty();
    // One condition serves both directions: opening is refused when it is too early, closing when
    // a tutorial blocks it. With the first stage unfinished and one skill selected the player gets
    // the error; with none selected the menu opens.
    if (open ? isTooEarly : BlockCloseCharacterUI)
        Find<TimedPopupUI>()->LaunchError(Strings::AlertCompleteTutorials);
    else if (open)
        FadeOpen(TransitionID::CharacterUIOpenID, CharacterUICategory::Skills, std::nullopt);
    else
        FadeClosed();
}

// Goes straight to the fade, without the checks of OpenClick; the same holds for the pet version
// below.
void CharacterUI::OpenShowSkillClick(int skillId) {
    FadeOpen(TransitionID::SkillsUIInOpenShowID, CharacterUICategory::Skills, skillId);
}

void CharacterUI::OpenShowPetClick(int petId) {
    FadeOpen(TransitionID::PetsUIInOpenShowID, CharacterUICategory::Pets, petId);
}

void CharacterUI::FadeOpen(int transitionId, CharacterUICategory category, std::optional<int> entryId) {
    const auto open = [this, category, entryId] {
        Find<UITransition>()->LaunchFade(false, TransitionID::CharacterUIOutOpenID);
        m_View.Show();
        OpenCategory(category);
        // Comes after OpenCategory, so the panel has been opened before it is asked to show an
        // entry. Without an id no panel is asked.
        for (const auto& panel : FindAll<CharacterCategoryPanel>()) {
            if (entryId && panel->GetCategory() == category)
                panel->ShowEntry(*entryId);
        }
        // Raised last, so that listeners find the view shown and the tab in place.
        OnOpened.Raise(true, *this);
    };
    Find<UITransition>()->LaunchFade(true, transitionId, FadeType::Basic, {this, open});
}

void CharacterUI::FadeClosed() {
    const auto close = [this] {
        Find<UITransition>()->LaunchFade(false, TransitionID::CharacterUIOutCloseID);
        m_View.Hide();
        // Going back to None closes the panels and lets the next opening on the same tab count as
        // a change, which OpenCategory would otherwise skip. Calling SetCategory directly also
        // avoids raising OnCategoryOpened for a menu that is closing.
        SetCategory(CharacterUICategory::None);
        OnOpened.Raise(false, *this);
    };
    Find<UITransition>()->LaunchFade(true, TransitionID::CharacterUIInCloseID, FadeType::Basic, {this, close});
}

void CharacterUI::OpenCategory(CharacterUICategory category, bool force) {
    if (category == m_CurrentCategory && !force)
        return;
    SetCategory(category);
    OnCategoryOpened.Raise(category);
}

void CharacterUI::SetCategory(CharacterUICategory category) {
    m_CurrentCategory = category;
    m_View.Set("category", static_cast<int>(category));
    ShowStats(false);
    for (const auto& panel : FindAll<CharacterCategoryPanel>())
        panel->Open(panel->GetCategory() == category);
    RefreshNewMarks();
}

void CharacterUI::ShowStats(bool show) {
    // Must be set before the refresh, which does nothing while the flag is false.
    m_IsShowingStats = show;
    m_View.Set("showingStats", show);
    RefreshStatItems();
}

void CharacterUI::RefreshStatItems() {
    if (!m_IsShowingStats)
        return;
    ObscuredStats stats = Find<Equipment>()->GetStats();
    // Without a selected pet the rows show the equipment's stats alone.
    if (const Pet* pet = Find<Pets>()->SelectedPet())
        stats.Add(pet->GetCurrentStats());
    m_StatItems.SetRows(BuildStatItems::PlayerRows(stats));
}

// The index counts along GetStatAssetIcons, so the rows must keep that order. Row 2 is looked up
// on screen as "heroStat2", and if it can't be located no tooltip appears.
void CharacterUI::ShowStatTooltip(int index) {
    const AssetStatIcon stat = ObscuredStats::GetStatAssetIcons().at(index);
    if (const std::optional<Rect> line = ui::Locate("heroStat" + std::to_string(index)))
        Find<TooltipUI>()->Show(SpriteAssetUtility::GetName(stat), SpriteAssetUtility::GetDescription(stat),
                                Rarity::Common, *line);
}

// The array has no place for None, so each category sits one below its enum number: Skills, number
// 1, is at index 0 and Companions, number 5, at index 4. One true mark is enough to draw attention
// to the menu's entry.
void CharacterUI::RefreshNewMarks() {
    // In the order of the categories.
    const std::array<bool, 5> marks = {Find<Skills>()->HasNewSkill(), Find<Pets>()->HasNewPet(),
                                       Find<Inventory>()->HasNewItems(), Find<Orbs>()->HasNewRecipe(),
                                       Find<CompanionsData>()->HasNewCompanions()};
    m_View.Set("newMarks", ui::Value::Array(marks.begin(), marks.end()));
    const bool hasNews = std::ranges::count(marks, true) > 0;
    m_Entry.SetAttention(hasNews);
    OnNewMarksRefreshed.Raise(hasNews);
}

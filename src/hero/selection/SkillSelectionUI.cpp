/*
 * Runs the skills tab: a filtered list, the large card of one skill, and the button that unlocks,
 * selects or deselects it. m_Listed holds the skills in cell order, and Refresh redraws cells,
 * tally and card whenever the selection or the shards change. Each change of selection goes to
 * Skills first and is then raised as OnSkillSelected, which SelectedSkillsUI uses to update its
 * slots.
 */
#include "hero/selection/SkillSelectionUI.h"

#include "contract/GameConfigurations.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "foundation/audio/GameAudio.h"
#include "foundation/popups/TimedPopupUI.h"
#include "foundation/text/Strings.h"
#include "hero/filters/FilterUtility.h"
#include "hero/selection/UnlockSkillConfirmUI.h"
#include "hero/skills/SkillShards.h"
#include "hero/skills/Skills.h"
#include "modes/adventure/Adventure.h"
#include "skills/ScriptableSkill.h"
#include "tutorial/menu/MainMenuTutorials.h"

#include <fmt/format.h>

void SkillSelectionUI::OnCreate() {
    m_Skills = Find<Skills>();
    m_Skills->OnSelectedSkillsUpdated.Subscribe(this, &SkillSelectionUI::Refresh);
    Find<SkillShards>()->OnShardsUpdated.Subscribe(this, &SkillSelectionUI::Refresh);
    // Shows the skill again after its unlocking, so the card and its cell lose the locked look.
    Find<UnlockSkillConfirmUI>()->OnUnlocked.Subscribe(this, [this](int id) { ShowSkillDetailsId(id, false); });
    m_Grid.On("chosen", this, [this](int id) { ShowSkillDetailsId(id, false); });
    m_SelectButton.OnClicked.Subscribe(this, &SkillSelectionUI::SelectSkillClick);
    m_HelpButton.OnClicked.Subscribe(this, [this] { OnHelpClicked.Raise(); });
    m_FilterButton.Connect({this, &SkillSelectionUI::Fill});
}

void SkillSelectionUI::Open(bool open) {
    // Closing a tab that is already hidden raises no event.
    if (!open && !m_View.IsVisible())
        return;
    // Made visible before Fill, whose Refresh skips a hidden view.
    m_View.SetVisible(open);
    m_SkillCard.Show(nullptr);
    if (open) {
        m_FilterButton.Reset();
        Fill(FilterData::Cleared());
    }
    OnShowSkillDetails.Raise(nullptr);
}

// Back is refused while the unlock confirmation is open.
bool SkillSelectionUI::CanBackPress() const {
    return !Find<UnlockSkillConfirmUI>()->IsShown();
}

void SkillSelectionUI::Fill(const FilterData& filter) {
    const Skills::List all = Skills::GetActiveSkills();
    if (filter.IsSet)
        Log::Info("[SkillSelectionUI] CreateItems: {}", EnumName(filter.SortOrder));
    // A cleared filter still sorts: all active skills are listed in its sort order.
    m_Listed = FilterUtility::OrderSkills(filter.IsSet ? FilterUtility::FilterSkills(filter, all) : all,
                                          filter.SortOrder, true);
    Refresh();
    m_Grid.ScrollTo(0);
}

void SkillSelectionUI::Refresh() {
    if (!m_View.IsVisible())
        return;
    std::vector<ui::Props> cells;
    for (const ScriptableSkill* skill : m_Listed) {
        cells.push_back({{"id", skill->ID},
                         {"sprite", skill->Sprite},
                         {"rarity", static_cast<int>(skill->Rarity)},
                         {"locked", m_Skills->IsLocked(skill->ID)},
                         {"selected", m_Skills->IsSelected(skill->ID)},
                         {"isNew", m_Skills->IsNewSkill(skill->ID)},
                         {"inView", skill == m_SkillCard.ShownSkill()}});
    }
    m_Grid.SetRows(cells);
    m_View.Set("tally", fmt::format("{} / {}", m_Skills->GetUnlockedSkills().size(), Skills::GetActiveSkills().size()));
    m_SkillCard.Refresh();
}

void SkillSelectionUI::ShowSkillDetailsId(int skillId, bool scroll) {
    GameAudio::PlaySound("card-flip");
    const ScriptableSkill* skill = Skills::GetSkill(skillId);
    if (!skill)
        return;
    // Done before Refresh, so that the cell is redrawn without its mark.
    m_Skills->SetSkillNew(skillId, false);
    m_SkillCard.Show(skill);
    Refresh();
    // A filter may have left the skill out of the list. The card still shows it, and the list
    // stays where it is.
    if (const auto cell = std::ranges::find(m_Listed, skill); scroll && cell != m_Listed.end())
        m_Grid.ScrollTo(static_cast<int>(cell - m_Listed.begin()));
    OnShowSkillDetails.Raise(skill);
}

void SkillSelectionUI::SelectSkillClick() {
    const ScriptableSkill* skill = m_SkillCard.ShownSkill();
    if (!skill)
        return;
    const bool isLocked = m_Skills->IsLocked(skill->ID);
    const bool isSelected = m_Skills->IsSelected(skill->ID);
    // The tutorials count on the skills that they have handed out.
    const bool isFreeToChoose = Find<Adventure>()->IsTutorialsCompleted() || MainMenuTutorials::HasTooManySkills();
    // Until the player is free to choose, only selecting an unlocked skill gets past this point;
    // unlocking and deselecting are turned down.
    if ((isLocked || isSelected) && !isFreeToChoose)
        return Find<TimedPopupUI>()->LaunchError(Strings::AlertCompleteTutorials);
    // Only a new selection needs a slot, so with all of them in use a skill can still be unlocked
    // or deselected.
    if (!isLocked && !isSelected && std::ssize(m_Skills->SelectedSkillIds) >= GameConfigurations::MaxSkills) {
        GameAudio::PlaySound("error");
        return Find<TimedPopupUI>()->LaunchError(Strings::AlertAllSlotsAreInUse);
    }

    GameAudio::PlaySound("select");
    // Nothing is selected here. The confirmation takes over, and selecting the skill takes another
    // click.
    if (isLocked)
        return Find<UnlockSkillConfirmUI>()->Show(*skill);
    SelectSkill(*skill, !isSelected);
    m_SkillCard.DoSelectEffect(!isSelected);
}

void SkillSelectionUI::SelectSkill(const ScriptableSkill& skill, bool select) {
    if (select)
        m_Skills->SelectSkill(skill.ID, true, true);
    else
        m_Skills->RemoveSelectedSkill(skill.ID, true);
    // Raised after Skills has changed, because the listener writes the order of its slots back to
    // Skills.
    OnSkillSelected.Raise(skill, select);
}

void SkillSelectionUI::ResetSelectionsClick() {
    if (!Find<Adventure>()->IsTutorialsCompleted())
        return Find<TimedPopupUI>()->LaunchError(Strings::AlertCompleteTutorials);
    // The list is read anew in each pass, since the listener of OnSkillSelected replaces it.
    // Skills 5, 8, 2 go in the order 2, 8, 5, and the slots are stored after each one.
    while (!m_Skills->SelectedSkillIds.empty())
        SelectSkill(*m_Skills->SelectedSkills().back(), false);
}

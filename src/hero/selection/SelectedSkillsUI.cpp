/*
 * Keeps the skill slots and the stored selection in step. Opening the skills tab fills the slots
 * from Skills. After that the slots lead: a selection, a removal or a drag changes them,
 * StoreOrder writes their order back to Skills, and Draw shows the result.
 */
#include "hero/selection/SelectedSkillsUI.h"

#include "hero/menu/CharacterUI.h"
#include "hero/selection/SkillSelectionUI.h"
#include "hero/skills/SkillBannersUI.h"
#include "hero/skills/Skills.h"
#include "skills/ScriptableSkill.h"

void SelectedSkillsUI::OnCreate() {
    const Ref<SkillSelectionUI> screen = Find<SkillSelectionUI>();
    screen->OnSkillSelected.Subscribe(this, &SelectedSkillsUI::OnSkillSelected);
    Find<CharacterUI>()->OnCategoryOpened.Subscribe(this, &SelectedSkillsUI::OnCategoryOpened);
    m_DragManager.OnItemSlotChanged.Subscribe(this, &SelectedSkillsUI::StoreOrder);
    m_DragManager.On("chosen", this, [screen](int skillId) { screen->ShowSkillDetailsId(skillId, false); });
    m_ResetButton.OnClicked.Subscribe(this, [screen] { screen->ResetSelectionsClick(); });
}

void SelectedSkillsUI::OnCategoryOpened(CharacterUICategory category) {
    if (category != CharacterUICategory::Skills)
        return;
    // Emptied first, so that skills from an earlier opening don't linger in the slots.
    m_DragManager.ResetSlots();
    int slot = 0;
    for (const int id : Find<Skills>()->SelectedSkillIds)
        m_DragManager.Populate(slot++, id);
    Draw();
    m_View.Show();
}

void SelectedSkillsUI::OnSkillSelected(const ScriptableSkill& skill, bool selected) {
    // A free slot is expected, as value() throws without one. SkillSelectionUI refuses a selection
    // once MaxSkills are in use, which is also the number of slots.
    if (selected)
        m_DragManager.Populate(m_DragManager.GetNextFreeSlot().value(), skill.ID);
    else
        m_DragManager.RemoveFromSlot(skill.ID);
    StoreOrder();
}

void SelectedSkillsUI::StoreOrder() {
    std::vector<int> ids;
    // Gaps are dropped: slots holding 12, nothing and 7 are stored as 12, 7. The gap stays on
    // screen until the tab is opened again and fills the slots from the front.
    for (const std::optional<int>& id : m_DragManager.Slots()) {
        if (id)
            ids.push_back(*id);
    }
    Find<Skills>()->SelectSkills(ids);
    Draw();
}

void SelectedSkillsUI::Draw() {
    std::vector<ui::Props> slots;
    for (const std::optional<int>& id : m_DragManager.Slots()) {
        const ScriptableSkill* skill = id ? Skills::GetSkill(*id) : nullptr;
        // An empty slot still gets a row, with id -1, so that the rows line up with the slots.
        slots.push_back({{"id", id.value_or(-1)},
                         {"sprite", skill ? skill->Sprite : ""},
                         {"rarity", skill ? static_cast<int>(skill->Rarity) : 0}});
    }
    m_DragManager.Set("rows", slots);
    // The type counts and the reset button follow Skills and not the slots, so StoreOrder has to
    // write before it draws.
    const Skills::List selected = Find<Skills>()->SelectedSkills();
    m_Types.SetRows(SkillBannersUI::CountTypes(selected));
    m_ResetButton.SetVisible(!selected.empty());
}

/*
 * Runs the page of build slots on top of BuildSaves. The rows are redrawn when the page opens and
 * after a build is created or deleted. A tap on a full slot applies its build and closes the page;
 * on an empty one it opens the name popup, whose confirmation creates the build. Deleting first
 * asks for a confirmation.
 */
#include "hero/builds/BuildSavesUI.h"

#include "entities/equipment/HeroSprite.h"
#include "foundation/audio/GameAudio.h"
#include "foundation/popups/ModularPopupUI.h"
#include "hero/barber/Barber.h"
#include "hero/builds/BuildSaves.h"
#include "hero/skills/Skills.h"
#include "items/model/WearableItems.h"
#include "skills/ScriptableSkill.h"
#include "tutorial/help/HelpUI.h"

namespace {

// Equipment and skill ids that can no longer be found are skipped, so a row may show less than the
// build holds.
ui::Props Describe(const BuildSave& save) {
    std::vector<const WearableItem*> worn;
    for (const std::string& id : save.EquipmentIds) {
        if (const WearableItem* item = Find<WearableItems>()->GetItem(id))
            worn.push_back(item);
    }
    std::vector<std::string> skills;
    for (const int id : save.SkillIds) {
        if (const ScriptableSkill* skill = Skills::GetSkill(id))
            skills.push_back(skill->Sprite);
    }
    const CharacterVisuals look = Barber::ConvertToVisuals({save.FaceId, save.HairId, save.SkinId});
    return {{"filled", true}, {"name", save.SaveName}, {"hero", HeroSprite::Compose(look, worn)}, {"skills", skills}};
}

void ShowHelp() {
    Find<HelpUI>()->Show({"Save builds (skills & equipment) to prepare for different situations.",
                          "[Press] an empty save slot to save your current build.",
                          "[Press] an active save slot to use the build.",
                          "[Long Press] an active save slot to delete it."});
}

} // namespace

void BuildSavesUI::OnCreate() {
    m_Saves = Find<BuildSaves>();
    m_Help.OnClicked.Subscribe(this, ShowHelp);
    m_Slots.On("chosen", this, &BuildSavesUI::SlotClick);
    m_Slots.On("held", this, &BuildSavesUI::AskToDelete);
    m_CloseName.OnClicked.Subscribe(this, [this] { m_NameView.Hide(); });
    m_ConfirmName.OnClicked.Subscribe(this, &BuildSavesUI::ConfirmNameClick);
    // Submitting the text field takes the same path as the button, so the check for a used name
    // covers both.
    m_Name.OnSubmitted.Subscribe(this, &BuildSavesUI::ConfirmNameClick);
}

void BuildSavesUI::ActivateSavesClick(bool open) {
    if (open)
        Refresh();
    // Hidden on opening as well as closing, so that a name popup from an earlier visit does not
    // linger.
    m_NameView.Hide();
    SetShown(open);
}

void BuildSavesUI::Refresh() {
    std::vector<ui::Props> rows;
    // Empty slots get a row too, which keeps a row's position equal to its slot number.
    for (int slot = 0; slot < BuildSaves::SaveSlots; ++slot) {
        const BuildSave* save = m_Saves->GetSave(slot);
        rows.push_back(save ? Describe(*save) : ui::Props{{"filled", false}, {"name", "Empty Slot"}});
    }
    m_Slots.SetRows(rows);
}

void BuildSavesUI::SlotClick(int slot) {
    if (const BuildSave* save = m_Saves->GetSave(slot)) {
        BuildSaves::Apply(*save);
        GameAudio::PlaySound("equip");
        return ActivateSavesClick(false);
    }
    // The popup's events carry no slot, so it is remembered here until ConfirmNameClick.
    m_SlotToName = slot;
    // The suggestion counts from 0 like the slots: the first slot offers "Save_0".
    m_Name.SetText("Save_" + std::to_string(slot));
    // Left up from an earlier slot, the warning would call a name that no build has taken invalid.
    m_InvalidName.SetVisible(false);
    m_NameView.Show();
}

void BuildSavesUI::ConfirmNameClick() {
    // A name in use leaves the popup open with the warning, and nothing is stored.
    if (m_Saves->IsNameInUse(m_Name.Text()))
        return m_InvalidName.SetVisible(true);
    m_Saves->CreateSave(m_SlotToName, m_Name.Text());
    GameAudio::PlaySound("confirm");
    m_NameView.Hide();
    Refresh();
}

void BuildSavesUI::AskToDelete(int slot) {
    // The slot is captured by value, since the answer may come after this method has returned.
    const auto remove = [this, slot] {
        m_Saves->DeleteSave(slot);
        Refresh();
    };
    Find<ModularPopupUI>()->Show("Confirm Delete", "Are you sure you want to delete the build?", "Yes", "No",
                                 {this, remove});
}

/*
 * Runs one dialog for wearables, companions and skills. Each Show fills in the view for its own
 * kind and hands Open a Choice of three functions, which tell whether the thing is chosen, choose
 * it and drop it. From then on EquipClick works through those alone and does not need to know the
 * kind. Dismantling an item closes the dialog.
 */
#include "items/equipment/EquipItemUI.h"

#include "tutorial/adventure/AdventureTutorial.h"

#include "contract/GameConfigurations.h"
#include "foundation/popups/TimedPopupUI.h"
#include "foundation/settings/NewUIHelper.h"
#include "foundation/text/Strings.h"
#include "hero/companions/CompanionsData.h"
#include "hero/skills/Skills.h"
#include "items/cells/InventoryItemUI.h"
#include "items/cells/StatLines.h"
#include "items/dismantle/ItemDismantlerUI.h"
#include "items/equipment/Equipment.h"
#include "items/inventory/Inventory.h"
#include "match/finish/MatchFinish.h"
#include "rewards/obtainables/UnlockItems.h"
#include "skills/ScriptableSkill.h"
#include "tutorial/adventure/AdventureTutorial.h"
#include "tutorial/menu/MainMenuTutorials.h"

void EquipItemUI::OnCreate() {
    m_Equip.OnClicked.Subscribe(this, &EquipItemUI::EquipClick);
    // m_Item is read at the click, so this one handler serves whichever item Open stored last;
    // Open hides the button when there is none.
    m_Dismantle.OnClicked.Subscribe(this, [this] { Find<ItemDismantlerUI>()->Show(m_Item); });
    Find<ItemDismantlerUI>()->OnDismantled.Subscribe(this, &EquipItemUI::OnItemDismantled);
}

// False lets the caller go on with a reward that is not owned or is of no kind handled here. True
// means only that the kind was handled: for a skill, Show may give the tutorial alert instead of
// the dialog.
bool EquipItemUI::TryShow(const ObtainableItem& reward) {
    if (!reward.IsOwned())
        return false;
    if (const auto* wearable = reward.As<WearableItem>())
        Show(Find<Inventory>()->GetItemData(*wearable));
    else if (const auto* companion = reward.As<Companion>())
        Show(*Find<CompanionsData>()->GetCompanionData(*companion));
    else if (const auto* skill = reward.As<ObtainableSkillItem>())
        Show(*skill->RewardSkill);
    else
        return false;
    return true;
}

void EquipItemUI::Show(OwnedItem item) {
    m_View.Set("header", InventoryItemUI::DescribeHeader(*item));
    m_Stats.SetRows(StatLines::Describe(item->GetItemStats()));
    NewUIHelper::RemoveItemNewState(item->Item->GetId());

    const Ref<Equipment> equipment = Find<Equipment>();
    // Captures by value, since the dialog calls this on a later click, after Show has returned.
    const auto putOn = [=, this] {
        if (equipment->EquipItem(*item->Item))
            OnEquipped.Raise(*item);
    };
    Open({[=] { return equipment->IsItemEquipped(item->Item->GetId()); }, putOn,
          [=] { equipment->UnEquipItem(*item->Item); }},
         item, false);
}

void EquipItemUI::Show(const CompanionData& companion) {
    m_View.Set("header", InventoryItemUI::DescribeHeader(*companion.Companion));
    m_Stats.SetRows(StatLines::Describe(companion.GetStats(), StatLines::Style::Fighter));
    NewUIHelper::RemoveItemNewState(companion.Companion->GetId());

    const Ref<CompanionsData> companions = Find<CompanionsData>();
    // The parameter is a reference, but capturing by value copies the object, so later clicks do
    // not depend on the caller's one. At the limit the last companion makes room, where a full set
    // of skills gives an alert instead.
    const auto select = [=] {
        if (companions->SelectedCompanions().size() >= CompanionsData::MaxSelected)
            companions->AbandonLastCompanion();
        companions->SelectCompanion(companion);
    };
    Open({[=] { return companions->IsSelected(companion); }, select, [=] { companions->AbandonCompanion(companion); }},
         nullptr, false);
}

void EquipItemUI::Show(const ScriptableSkill& skill) {
    if (!MainMenuTutorials::IsSkillTutorialDone()) {
        Find<TimedPopupUI>()->LaunchError(Strings::AlertCompleteTutorials);
        return;
    }
    m_SkillCard.SetData(skill);

    const Ref<Skills> skills = Find<Skills>();
    const int id = skill.ID;
    const auto select = [=] {
        if (std::ssize(skills->SelectedSkills()) >= GameConfigurations::MaxSkills)
            Find<TimedPopupUI>()->LaunchError(Strings::AlertAllSlotsAreInUse);
        else
            skills->SelectSkill(id, true, true);
    };
    Open({[=] { return skills->IsSelected(id); }, select, [=] { skills->RemoveSelectedSkill(id, true); }}, nullptr,
         true);
}

void EquipItemUI::Open(Choice choice, OwnedItem dismantleable, bool showsSkill) {
    // Stored before the view is set, because the button's state below is read through the new
    // choice.
    m_Choice = std::move(choice);
    m_Item = std::move(dismantleable);
    m_View.Set("showsSkill", showsSkill);
    m_Equip.Set("chosen", m_Choice.IsChosen());
    const Ref<AdventureTutorial> tutorial = Find<AdventureTutorial>();
    m_EquipHighlight.SetVisible(tutorial && tutorial->IsEquipOngoing());
    m_Dismantle.SetVisible(m_Item != nullptr);
    ShowDialog();
    OnShown.Raise();
}

void EquipItemUI::EquipClick() {
    m_EquipHighlight.SetVisible(false);
    m_Choice.IsChosen() ? m_Choice.Drop() : m_Choice.Choose();
    // Asked again rather than flipped, because choosing can fail: with all skill slots in use the
    // button has to stay unchosen.
    m_Equip.Set("chosen", m_Choice.IsChosen());
}

void EquipItemUI::OnItemDismantled(const WearableItem& item) {
    // A video grants the match's rewards once more, and must not bring this one back.
    if (const Ref<MatchFinish> finish = Find<MatchFinish>()) {
        // The kind is compared as well as the id, so a reward of another kind with the same id
        // stays.
        std::erase_if(finish->MatchRewards, [&](const Obtainable& reward) {
            return reward && reward->GetKind() == ObtainableKind::Wearable && reward->Id == item.Id;
        });
    }
    Hide();
}

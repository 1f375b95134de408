#pragma once

#include "foundation/cards/GenericSkillCardUI.h"
#include "foundation/popups/ModalDialog.h"
#include "items/model/WearableItemData.h"

struct CompanionData;

/// The popup over a match's result that equips a won wearable, companion or skill at once, or dismantles the wearable.
class EquipItemUI : public ModalDialog {
public:
    Event<> OnShown;
    /// Raised for putting a wearable on, not for taking it off.
    Event<const WearableItemData&> OnEquipped;

    EquipItemUI() : ModalDialog("items/equipment/EquipItemUI.qml") {}

    /// False for a reward that is of another kind, or that the player does not own after all.
    bool TryShow(const ObtainableItem& reward);
    void Show(OwnedItem item);
    void Show(const CompanionData& companion);
    void Show(const ScriptableSkill& skill);
    /// For a tutorial, from `OnShown`. It ends with a tap on the button.

private:
    /// How the shown thing is taken along or left behind.
    struct Choice {
        std::function<bool()> IsChosen;
        std::function<void()> Choose;
        std::function<void()> Drop;
    };

    void OnCreate() override;
    void Open(Choice choice, OwnedItem dismantleable, bool showsSkill);
    void EquipClick();
    void OnItemDismantled(const WearableItem& item);

    Choice m_Choice;
    OwnedItem m_Item;
    ui::List m_Stats{m_View, "stats"};
    ui::Button m_Equip{m_View, "equip"};
    ui::Button m_Dismantle{m_View, "dismantle"};
    ui::Widget m_EquipHighlight{m_View, "equipHighlight"};
    GenericSkillCardUI m_SkillCard{m_View, "wonSkill"};
};

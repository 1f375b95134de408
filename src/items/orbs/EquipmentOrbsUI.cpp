/*
 * Lets the player fill and empty the sockets of the item open in the details panel. A click on a
 * socket stores its index and opens the orb choice; the answer attaches or detaches through the
 * inventory, raises OnOrbSelected and redraws the sockets. The item is read from the details panel
 * for each action, so besides its widgets this class stores just the last clicked slot.
 */
#include "items/orbs/EquipmentOrbsUI.h"

#include "foundation/popups/TimedPopupUI.h"
#include "foundation/tooltips/TooltipUI.h"
#include "items/cells/InventoryItemUI.h"
#include "items/equipment/EquipmentDetailsUI.h"
#include "items/inventory/Inventory.h"
#include "items/orbs/OrbChoiceUI.h"
#include "items/orbs/Orbs.h"
#include "items/orbs/OrbsHelper.h"
#include "skills/passives/PassiveSkill.h"

namespace {

constexpr const char* NoSocketsText = "Item has 0 orb sockets";
constexpr const char* AlreadyAttachedText = "Already Attached";

// Null, which an id without an orb also gives, is drawn as an empty socket with rarity 0 and the
// hint to attach.
ui::Props DescribeSocket(const PassiveSkill* orb) {
    return {{"orb", OrbsHelper::Describe(orb)},
            {"name", orb ? orb->PassiveName : ""},
            {"description", orb ? orb->GetShortDescription() : ""},
            {"rarity", orb ? static_cast<int>(orb->Rarity) : 0},
            {"info", orb ? "Press To Swap" : "Press To Attach"}};
}

} // namespace

void EquipmentOrbsUI::OnCreate() {
    m_View.On("socketPicked", this, &EquipmentOrbsUI::SocketClick);
    m_Done.OnClicked.Subscribe(this, [this] { Show(false); });
}

const OwnedItem& EquipmentOrbsUI::CurrentItem() const {
    return Find<EquipmentDetailsUI>()->GetCurrentItem();
}

void EquipmentOrbsUI::StartModifyItemClick() {
    const OwnedItem& item = CurrentItem();
    if (item && item->Item->Sockets > 0)
        Show(true);
    else
        Find<TimedPopupUI>()->LaunchError(NoSocketsText);
}

void EquipmentOrbsUI::Show(bool show) {
    m_View.SetVisible(show);
    Find<TooltipUI>()->Hide();
    if (show)
        SetItem(CurrentItem());
    // Raised last, so that on opening the sockets are already filled when listeners run.
    OnModifyEquipment.Raise(show);
}

void EquipmentOrbsUI::SetItem(const OwnedItem& item) {
    if (!item) {
        Show(false);
        return;
    }
    std::vector<ui::Props> sockets;
    for (const int orbId : item->GetSockets())
        sockets.push_back(DescribeSocket(Orbs::GetOrb(orbId)));
    m_Sockets.SetRows(sockets);
    m_View.Set("header", InventoryItemUI::DescribeHeader(*item));
}

void EquipmentOrbsUI::SocketClick(int slot) {
    // The choice answers later and passes just an orb, so the slot has to be remembered until
    // then.
    m_LastClickedSlot = slot;
    Find<OrbChoiceUI>()->Show(
        {this, [this](const PassiveSkill* orb) { orb ? SelectOrbClick(*orb) : SelectNoneClick(); }});
}

void EquipmentOrbsUI::SelectOrbClick(const PassiveSkill& orb) {
    // A copy, because CurrentItem returns a reference into another panel, whose item could change
    // while the attach and its listeners run.
    const OwnedItem item = CurrentItem();
    const AttachResult result = Find<Inventory>()->AttachOrb(*item, orb.Id, m_LastClickedSlot);
    if (!result.Success) {
        Find<TimedPopupUI>()->LaunchError(AlreadyAttachedText);
        return;
    }
    OnOrbSelected.Raise(m_LastClickedSlot, result);
    SetItem(item);
}

void EquipmentOrbsUI::SelectNoneClick() {
    const OwnedItem item = CurrentItem();
    Find<Inventory>()->DetachOrb(*item, m_LastClickedSlot);
    OnOrbSelected.Raise(m_LastClickedSlot, AttachResult());
    SetItem(item);
    Find<TooltipUI>()->Hide();
}

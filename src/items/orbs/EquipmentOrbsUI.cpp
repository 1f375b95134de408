#include "items/orbs/EquipmentOrbsUI.h"

#include "foundation/audio/GameAudio.h"
#include "foundation/popups/TimedPopupUI.h"
#include "items/cells/InventoryItemUI.h"
#include "items/inventory/Inventory.h"
#include "items/orbs/OrbChoiceUI.h"
#include "items/orbs/Orbs.h"
#include "items/orbs/OrbsHelper.h"
#include "skills/passives/PassiveSkill.h"

namespace {

constexpr const char* NoSocketsText = "Item has 0 orb sockets";
constexpr const char* AlreadyAttachedText = "Already Attached";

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
    m_Done.OnClicked.Subscribe(this, &EquipmentOrbsUI::Hide);
}

void EquipmentOrbsUI::StartModifyItem(OwnedItem item) {
    if (item->Item->Sockets == 0) {
        Find<TimedPopupUI>()->LaunchError(NoSocketsText);
        return;
    }
    m_Item = std::move(item);
    Refresh();
    m_View.Show();
    OnModifyEquipment.Raise(true);
}

void EquipmentOrbsUI::Hide() {
    m_View.Hide();
    OnModifyEquipment.Raise(false);
}

void EquipmentOrbsUI::Refresh() {
    std::vector<ui::Props> sockets;
    for (const int orbId : m_Item->GetSockets())
        sockets.push_back(DescribeSocket(Orbs::GetOrb(orbId)));
    m_Sockets.SetRows(sockets);
    m_View.Set("header", InventoryItemUI::DescribeHeader(*m_Item));
}

void EquipmentOrbsUI::SocketClick(int slot) {
    Find<OrbChoiceUI>()->Show({this, [this, slot](const PassiveSkill* orb) { SetOrb(slot, orb); }});
}

void EquipmentOrbsUI::SetOrb(int slot, const PassiveSkill* orb) {
    const Ref<Inventory> inventory = Find<Inventory>();
    AttachResult result;
    if (!orb) {
        inventory->DetachOrb(*m_Item, slot);
    } else if (result = inventory->AttachOrb(*m_Item, orb->Id, slot); !result.Success) {
        Find<TimedPopupUI>()->LaunchError(AlreadyAttachedText);
        return;
    }
    GameAudio::PlaySound(orb ? "equip" : "unequip");
    OnOrbSelected.Raise(slot, result);
    Refresh();
}

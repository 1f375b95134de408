/*
 * Shows what an item would yield and, once the player confirms, dismantles it and plays an effect
 * before the reward screen. Show has to set the current item first, as the click works on that.
 */
#include "items/dismantle/ItemDismantlerUI.h"

#include "foundation/popups/TimedPopupUI.h"
#include "foundation/text/Strings.h"
#include "hero/menu/CharacterUI.h"
#include "items/cells/InventoryItemUI.h"
#include "items/dismantle/ItemDismantler.h"
#include "items/equipment/Equipment.h"
#include "items/upgrades/ItemUpgradePrices.h"
#include "items/upgrades/PriceItemUI.h"
#include "modes/adventure/Adventure.h"
#include "rewards/presentation/ObtainItemUI.h"

void ItemDismantlerUI::OnCreate() {
    m_Dismantle.OnClicked.Subscribe(this, &ItemDismantlerUI::DismantleClick);
    CharacterUI::HideOnOpening(*this);
}

void ItemDismantlerUI::Show(OwnedItem item) {
    if (!Find<Adventure>()->IsTutorialsCompleted()) {
        Find<TimedPopupUI>()->LaunchError(Strings::AlertCompleteTutorials);
        return;
    }
    m_CurrentItem = std::move(item);
    m_View.Set({{"title", "Dismantle - " + m_CurrentItem->GetName()},
                {"header", InventoryItemUI::DescribeHeader(*m_CurrentItem)}});
    m_EquippedAlert.SetVisible(Find<Equipment>()->IsItemEquipped(m_CurrentItem->Item->GetId()));
    m_Rewards.SetRows(PriceItemUI::DescribeReward(Find<ItemUpgradePrices>()->GetDismantleReward(*m_CurrentItem)));
    ShowDialog();
}

void ItemDismantlerUI::DismantleClick() {
    // Nothing here clears m_CurrentItem, so ownership is asked again at the click: an item already
    // gone must not be announced as dismantled.
    if (!m_CurrentItem || !m_CurrentItem->Item->IsOwned())
        return;
    OnDismantled.Raise(*m_CurrentItem->Item);
    // The argument is evaluated first: the ores are granted and the item removed before the
    // routine begins, so cutting the effect short loses neither.
    m_Effect = Start(PlayEffect(ItemDismantler::Dismantle(*m_CurrentItem)));
}

Routine ItemDismantlerUI::PlayEffect(Obtainables rewards) {
    m_Shake.Begin("dismantle");
    co_await Seconds(DismantleWaitSeconds);
    m_Shake.End();
    Find<ObtainItemUI>()->ShowObtained(rewards);
    Hide();
}

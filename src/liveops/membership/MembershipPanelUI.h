#pragma once

#include "foundation/popups/ModalDialog.h"
#include "modes/menu/MenuDocks.h"
#include "modes/menu/MenuEntry.h"

struct StoreProduct;

/// The membership's perks with its price or the days left, and its entry in the main menu.
class MembershipPanelUI : public ModalDialog {
public:
    MembershipPanelUI() : ModalDialog("liveops/membership/MembershipPanelUI.qml") {}

    /// Does nothing while no membership is for sale.
    void Open();
    /// "Active: 12 days", never more than 33, and " (Cancelled)" after it for a membership that ends with its term.
    static std::string GetActiveText(int daysRemaining, bool isCancelled);

private:
    void OnCreate() override;
    void RefreshData();
    void PurchaseClick();
    void OnPurchased(const StoreProduct& product);

    MenuEntry m_Entry{MenuDocks::Membership, "Member", "rewards/membership"};
    ui::Button m_PurchaseButton{m_View, "buyMembership"};
};

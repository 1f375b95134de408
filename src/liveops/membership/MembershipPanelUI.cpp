/*
 * Shows the membership dialog and takes a purchase from the button to the reward. The menu entry
 * is visible if a product exists when the panel is created, and it leads to Open, which refills
 * the view before showing it. ItemPurchaser then answers with OnPurchased or with an error popup.
 * The steps after Open dereference the product, so they count on Open having found one.
 */
#include "liveops/membership/MembershipPanelUI.h"

#include "contract/MembershipTerm.h"
#include "foundation/audio/GameAudio.h"
#include "foundation/popups/TimedPopupUI.h"
#include "foundation/text/Strings.h"
#include "liveops/membership/MembershipManager.h"
#include "liveops/store/ItemPurchaser.h"
#include "liveops/store/Store.h"
#include "rewards/obtainables/ObtainableHelper.h"
#include "rewards/obtainables/ObtainableItem.h"
#include "rewards/presentation/ObtainItemUI.h"
#include "session/services/CustomAnalytics.h"

namespace {

constexpr int kMaxDaysShown = 33;

} // namespace

void MembershipPanelUI::OnCreate() {
    m_Entry.OnClicked.Subscribe(this, &MembershipPanelUI::Open);
    m_PurchaseButton.OnClicked.Subscribe(this, &MembershipPanelUI::PurchaseClick);
    const Obtainable item = MembershipManager::GetItem();
    m_Entry.SetVisible(item != nullptr);
    if (item)
        m_Entry.Set({{"sprite", item->GetIcon()}, {"text", item->GetLocalizedPriceString()}});
}

void MembershipPanelUI::Open() {
    if (!MembershipManager::GetItem())
        return;
    RefreshData();
    GameAudio::PlaySound("panel-open");
    ShowDialog();
}

void MembershipPanelUI::RefreshData() {
    const MembershipManager& membership = *Find<MembershipManager>();
    // The active text is filled in for a non-member too, with 0 days, so the member flag has to go
    // with it.
    m_View.Set({{"perks", MembershipManager::GetPerksString()},
                {"price", MembershipManager::GetItem()->GetLocalizedPriceString()},
                {"term", fmt::format("{} days", MembershipTerm::kDays)},
                {"member", membership.IsSubscribed},
                {"activeText", GetActiveText(membership.GetDaysRemaining(), membership.IsCancelled)}});
}

std::string MembershipPanelUI::GetActiveText(int daysRemaining, bool isCancelled) {
    // The cap is on the text alone: 40 days left read as 33, while the membership keeps its 40.
    return fmt::format("Active: {} days{}", std::min(kMaxDaysShown, daysRemaining), isCancelled ? " (Cancelled)" : "");
}

void MembershipPanelUI::PurchaseClick() {
    // A member is turned away before the store is asked, so nobody pays for a term while one is
    // running.
    if (Find<MembershipManager>()->IsSubscribed)
        return Find<TimedPopupUI>()->LaunchError(Strings::AlertAlreadyActive);
    Find<ItemPurchaser>()->TryPurchaseItem(
        MembershipManager::GetItem()->GetProductId(), {this, &MembershipPanelUI::OnPurchased},
        {this, [] { Find<TimedPopupUI>()->LaunchError(Strings::AlertPurchaseFailed); }});
}

void MembershipPanelUI::OnPurchased(const StoreProduct& product) {
    // The purchase is recorded before the reward is granted, and analytics hear of it last.
    Store::RecordPurchase(product);
    const Obtainable item = MembershipManager::GetItem();
    ObtainableHelper::ObtainFrom(RewardRoad::MoneyPurchase, *item);
    GameAudio::PlaySound("purchase");
    Find<ObtainItemUI>()->ShowObtained(item);
    Hide();
    CustomAnalytics::DispatchToPurchaseAnalytics(product);
}

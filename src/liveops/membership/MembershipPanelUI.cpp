#include "liveops/membership/MembershipPanelUI.h"

#include "contract/MembershipTerm.h"
#include "foundation/audio/GameAudio.h"
#include "foundation/popups/TimedPopupUI.h"
#include "foundation/text/Strings.h"
#include "liveops/membership/MembershipManager.h"
#include "liveops/store/Checkout.h"
#include "rewards/obtainables/ObtainableItem.h"
#include "rewards/presentation/ObtainItemUI.h"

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
    m_View.Set({{"perks", MembershipManager::GetPerksString()},
                {"price", MembershipManager::GetItem()->GetLocalizedPriceString()},
                {"term", fmt::format("{} days", MembershipTerm::kDays)},
                {"member", membership.IsSubscribed},
                {"activeText", GetActiveText(membership.GetDaysRemaining(), membership.IsCancelled)}});
}

std::string MembershipPanelUI::GetActiveText(int daysRemaining, bool isCancelled) {
    return fmt::format("Active: {} days{}", std::min(kMaxDaysShown, daysRemaining), isCancelled ? " (Cancelled)" : "");
}

void MembershipPanelUI::PurchaseClick() {
    if (Find<MembershipManager>()->IsSubscribed)
        return Find<TimedPopupUI>()->LaunchError(Strings::AlertAlreadyActive);
    const Obtainable item = MembershipManager::GetItem();
    Checkout::Buy(item, {this, [this, item] {
                             Hide();
                             Find<ObtainItemUI>()->ShowObtained(item);
                         }});
}

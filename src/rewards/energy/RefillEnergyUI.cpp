/*
 * Drives the dialog that sells an energy refill and offers energy for a video. The content file
 * names both rewards, and the refill is looked up again on opening and on buying. A purchase goes
 * to ItemPurchaser, whose result ends in OnPurchaseResult; a real-money payment first grants the
 * refill here and then joins the same path. The balance line follows OnEnergyUpdated.
 */
#include "rewards/energy/RefillEnergyUI.h"

#include "foundation/popups/ProcessPanelUI.h"
#include "foundation/popups/TimedPopupUI.h"
#include "foundation/text/Strings.h"
#include "liveops/store/ItemPurchaser.h"
#include "rewards/currency/PlayerCurrency.h"
#include "rewards/energy/GameEnergy.h"
#include "rewards/obtainables/ObtainableCatalog.h"
#include "rewards/obtainables/ObtainableHelper.h"
#include "rewards/obtainables/ObtainableItems.h"
#include "rewards/presentation/ObtainItemUI.h"
#include "session/services/CustomAnalytics.h"

#include <fmt/format.h>

namespace {

/// The rewards of content/rewards/energy.json.
struct EnergyOffers {
    Obtainable Refill;
    Obtainable VideoReward;

    EnergyOffers() {
        const ContentNode file = Content::Load("rewards/energy.json");
        Refill = ObtainableCatalog::Read(file["Refill"]);
        VideoReward = ObtainableCatalog::Read(file["VideoReward"]);
        // Must stay after the reads: a field added to the content file needs its own read above
        // this line, or it is rejected.
        file.RejectUnreadFields();
    }
};

/// At the backend's price.
Obtainable GetRefill() {
    return Find<ObtainableItems>()->GetItem(Content::Catalog<EnergyOffers>().Refill->Id, false);
}

} // namespace

void RefillEnergyUI::OnCreate() {
    m_Buy.OnClicked.Subscribe(this, &RefillEnergyUI::PurchaseClick);
    // The overlays also stand in scenes that come before the player's managers.
    if (const Ref<GameEnergy> energy = Find<GameEnergy>())
        energy->OnEnergyUpdated.Subscribe(this, &RefillEnergyUI::RefreshBalance);
    Every(
        VideoOffer::kRefreshSeconds, VideoOffer::kRefreshSeconds, [this] { m_Video.Refresh(); }, QuietSeconds);
}

void RefillEnergyUI::OpenClick(bool open) {
    if (!open)
        return Hide();
    const Obtainable refill = GetRefill();
    // Real money shows the price text of the item itself, which is localized; other currencies
    // show the number followed by the currency's name.
    m_Buy.SetText(
        refill->CurrencyType == CurrencyType::Real
            ? refill->GetLocalizedPriceString()
            : fmt::format("{} {}", refill->Price, PlayerCurrency::GetCurrencyNamePlural(refill->CurrencyType)));
    m_View.Set("refillAmount", fmt::format("+{}", RewardGrants::GetRefillEnergy(refill->GetAmount())));
    RefreshBalance();
    m_Video.Offer(Content::Catalog<EnergyOffers>().VideoReward);
    ShowDialog();
}

void RefillEnergyUI::RefreshBalance() {
    // Needs GameEnergy to be present, so the dialog is meant to be opened only where the player's
    // managers exist. Energy may pass the maximum, so a text such as 35/30 is possible.
    const Ref<GameEnergy> energy = Find<GameEnergy>();
    m_View.Set("balance", fmt::format("{}/{}", energy->CurrentEnergy, energy->MaxRechargeEnergy));
}

void RefillEnergyUI::PurchaseClick() {
    const Obtainable refill = GetRefill();
    // Holds on to the refill that was being bought, so what is granted is the item the payment was
    // started for. The grant comes before OnPurchaseResult, which announces the item and closes
    // the dialog.
    const auto onPaid = [this, refill](const StoreProduct& product) {
        ObtainableHelper::ObtainFrom(RewardRoad::MoneyPurchase, *refill);
        OnPurchaseResult(PurchaseResult::Success, refill);
        CustomAnalytics::DispatchToPurchaseAnalytics(product);
    };
    const auto onPaymentFailed = [] {
        Find<ProcessPanelUI>()->Hide();
        Find<TimedPopupUI>()->LaunchError(Strings::AlertPurchaseFailed);
    };
    // Shown before the purchase starts, so that an outcome that arrives at once still finds the
    // panel there to hide.
    Find<ProcessPanelUI>()->Show();
    Find<ItemPurchaser>()->TryPurchaseItem(refill, {this, &RefillEnergyUI::OnPurchaseResult}, {this, onPaid},
                                           {this, onPaymentFailed});
}

// Only success closes the dialog. Missing currency brings an error and leaves it open for another
// try or the video, and a result other than these two just hides the progress panel.
void RefillEnergyUI::OnPurchaseResult(PurchaseResult result, const Obtainable& refill) {
    Find<ProcessPanelUI>()->Hide();
    if (result == PurchaseResult::FailNoCurrency) {
        // Named after the currency the catalog prices it in: a refill priced in gold that said gems were short would
        // send the player to the wrong store page.
        Find<TimedPopupUI>()->LaunchError(PlayerCurrency::GetNoCurrencyText(refill->CurrencyType));
    } else if (result == PurchaseResult::Success) {
        Find<ObtainItemUI>()->ShowObtained(refill);
        Hide();
    }
}

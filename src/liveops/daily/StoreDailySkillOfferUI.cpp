/*
 * Presents today's skill offer as a menu entry and a dialog, and hands the purchase to the
 * checkout. Refresh redraws both from the current offer at creation, on an offer change, on
 * opening and after a purchase.
 */
#include "liveops/daily/StoreDailySkillOfferUI.h"

#include "foundation/audio/GameAudio.h"
#include "foundation/popups/TimedPopupUI.h"
#include "foundation/text/Strings.h"
#include "liveops/daily/DailyOffers.h"
#include "liveops/store/Checkout.h"
#include "rewards/obtainables/UnlockItems.h"
#include "rewards/presentation/ObtainItemUI.h"

void StoreDailySkillOfferUI::OnCreate() {
    Find<DailyOffers>()->OnOfferChanged.Subscribe(this, &StoreDailySkillOfferUI::Refresh);
    m_Entry.OnClicked.Subscribe(this, &StoreDailySkillOfferUI::Open);
    m_Purchase.OnClicked.Subscribe(this, &StoreDailySkillOfferUI::PurchaseSkillClick);
    Every(
        0, TimedContentInfoText::kUpdateSeconds, [this] { m_Countdown.UpdateTask(); }, QuietSeconds);
    Refresh();
}

void StoreDailySkillOfferUI::Open() {
    if (!Find<DailyOffers>()->SkillOffer)
        return;
    Refresh();
    GameAudio::PlaySound("card-flip");
    ShowDialog();
    m_Countdown.UpdateTask();
}

void StoreDailySkillOfferUI::Refresh() {
    const auto offer = Find<DailyOffers>()->SkillOffer;
    m_Entry.SetVisible(offer != nullptr);
    if (!offer)
        return;
    m_Entry.Set("sprite", offer->GetIcon());
    // A skill the player owns keeps its entry, but locked, and the panel is told that it is sold
    // out.
    m_Entry.SetLocked(offer->IsOwned());
    m_SkillCard.SetData(*offer->RewardSkill);
    m_View.Set({{"price", offer->GetLocalizedPriceString()}, {"soldOut", offer->IsOwned()}});
}

void StoreDailySkillOfferUI::PurchaseSkillClick() {
    // Holds the offer itself, which the callback below captures too, so the item shown as obtained
    // is the one bought even if the day's offer changes during checkout.
    const Obtainable offer = Find<DailyOffers>()->SkillOffer;
    if (!offer || offer->IsOwned()) {
        Find<TimedPopupUI>()->LaunchError(Strings::AlertAlreadyUnlocked);
        // Without an offer the panel has nothing to show and closes; with an owned one it stays
        // open.
        if (!offer)
            Hide();
        return;
    }
    Checkout::Buy(offer, {this, [this, offer] {
                              Hide();
                              Refresh();
                              Find<ObtainItemUI>()->ShowObtained(offer);
                          }});
}

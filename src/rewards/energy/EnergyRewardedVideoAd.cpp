/*
 * Ties a reward to a video button: Offer stores the reward and labels the button, and watching the
 * video then obtains and shows it, so Offer must come before the first watch.
 */
#include "rewards/energy/EnergyRewardedVideoAd.h"

#include "rewards/obtainables/ObtainableItem.h"
#include "rewards/presentation/ObtainItemUI.h"
#include "session/services/AdCooldowns.h"

EnergyRewardedVideoAd::EnergyRewardedVideoAd(ui::View& view)
    : VideoOffer(view, "energyVideo", AdCooldowns::EnergyLastWatchKey, "[EnergyRewardedVideoAd] ") {
    OnWatched.Subscribe(this, [this] {
        m_RewardItem->Obtain();
        Find<ObtainItemUI>()->ShowObtained(m_RewardItem);
    });
}

void EnergyRewardedVideoAd::Offer(Obtainable reward) {
    m_RewardItem = std::move(reward);
    Prepare("+" + std::to_string(m_RewardItem->GetAmount()));
}

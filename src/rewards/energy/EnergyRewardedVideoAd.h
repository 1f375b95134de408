#pragma once

#include "rewards/obtainables/Obtainable.h"
#include "rewards/video/VideoOffer.h"

/// The refill panel's button that gives energy for a video.
class EnergyRewardedVideoAd : public VideoOffer {
public:
    explicit EnergyRewardedVideoAd(ui::View& view);

    void Offer(Obtainable reward);

private:
    Obtainable m_RewardItem;
};

#pragma once

#include "engine/scene/Component.h"
#include "rewards/obtainables/Obtainable.h"
#include "rewards/video/VideoOffer.h"
#include "session/services/AdCooldowns.h"

/// Offers, on the victory screen, to grant the match's rewards a second time for a video.
class RewardedVideoAds : public Component {
public:
    static constexpr int MinLevelToShowAds = 20;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnShowUICompleted(bool won);
    Routine ShowOffer();
    void RefreshOffer();
    void ShowClaimed();
    void DoubleRewards();
    static Obtainables GetDoubledRewards();

    RoutineHandle m_CooldownRefresh;
    ui::View m_View{"rewards/video/RewardedVideoAds.qml", ui::Layer::Screen};
    VideoOffer m_Offer{m_View, "doubleRewards", AdCooldowns::LastWatchKey, "[RewardedVideoAds] "};
};

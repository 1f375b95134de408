/*
 * Offers a video after a won match and grants the match rewards again once it is watched. The
 * finish screen's event starts ShowOffer, which polls the offer while a cooldown runs. VideoOffer
 * answers by events: a request stops the polling, and a finished video leads to DoubleRewards.
 */
#include "rewards/video/RewardedVideoAds.h"

#include "foundation/audio/GameAudio.h"
#include "hud/finish/MatchFinishUI.h"
#include "liveops/levels/Levels.h"
#include "match/finish/MatchFinish.h"
#include "rewards/obtainables/ObtainableHelper.h"

void RewardedVideoAds::OnCreate() {
    m_Offer.OnWatched.Subscribe(this, &RewardedVideoAds::DoubleRewards);
    m_Offer.OnRequested.Subscribe(this, [this] { m_CooldownRefresh.Stop(); });
    // The level is read once, here: at 19 nothing is subscribed, and reaching 20 later does not
    // bring the offer to this object.
    if (Find<Levels>()->GetLevel() >= MinLevelToShowAds)
        Find<MatchFinishUI>()->OnShowUICompleted.Subscribe(this, &RewardedVideoAds::OnShowUICompleted);
}

void RewardedVideoAds::OnEnable() {
    m_Offer.Preload();
}

void RewardedVideoAds::OnShowUICompleted(bool won) {
    Find<MatchFinishUI>()->OnShowUICompleted.Unsubscribe(this);
    if (won)
        Start(ShowOffer());
}

Routine RewardedVideoAds::ShowOffer() {
    co_await NextFrame();
    m_Offer.SetReadyLook("2X Reward", "#ffffff");
    m_View.Show();
    if (!m_Offer.IsAvailable())
        m_CooldownRefresh = Every(VideoOffer::kRefreshSeconds, VideoOffer::kRefreshSeconds, [this] { RefreshOffer(); });
}

void RewardedVideoAds::RefreshOffer() {
    if (!m_Offer.IsRequested())
        return m_Offer.Refresh();
    ShowClaimed();
    m_CooldownRefresh.Stop();
}

void RewardedVideoAds::ShowClaimed() {
    m_Offer.ShowClaimed("CLAIMED");
    m_View.Set("claimed", true);
}

void RewardedVideoAds::DoubleRewards() {
    // A later Refresh would draw the cooldown over the claimed look.
    m_CooldownRefresh.Stop();
    Find<MatchFinish>()->ObtainMatchRewards(true);
    ShowClaimed();
    GameAudio::PlaySound("reward");
    Find<MatchFinishUI>()->ShowRewardsDoubled(GetDoubledRewards());
}

Obtainables RewardedVideoAds::GetDoubledRewards() {
    // Filters its own list, so the match's stays whole.
    Obtainables rewards = Find<MatchFinish>()->MatchRewards;
    std::erase_if(rewards, [](const Obtainable& reward) {
        return reward->IsOwned() || reward->IsSinglePurchase || !ObtainableHelper::IsStackable(reward);
    });
    return rewards;
}

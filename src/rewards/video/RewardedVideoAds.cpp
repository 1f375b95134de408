#include "rewards/video/RewardedVideoAds.h"

#include "foundation/audio/GameAudio.h"
#include "hud/finish/MatchFinishUI.h"
#include "liveops/levels/Levels.h"
#include "match/finish/MatchFinish.h"
#include "rewards/obtainables/ObtainableHelper.h"

void RewardedVideoAds::OnCreate() {
    m_Offer.OnWatched.Subscribe(this, &RewardedVideoAds::DoubleRewards);
    if (Find<Levels>()->GetLevel() >= MinLevelToShowAds)
        Find<MatchFinishUI>()->OnShowUICompleted.Subscribe(this, &RewardedVideoAds::OnShowUICompleted);
}

void RewardedVideoAds::OnShowUICompleted(bool won) {
    Find<MatchFinishUI>()->OnShowUICompleted.Unsubscribe(this);
    if (!won)
        return;
    m_Offer.Prepare("2X Reward");
    m_View.Show();
    m_CooldownRefresh = Every(VideoOffer::kRefreshSeconds, VideoOffer::kRefreshSeconds, [this] { m_Offer.Refresh(); });
}

void RewardedVideoAds::DoubleRewards() {
    m_CooldownRefresh.Stop();
    Find<MatchFinish>()->ObtainMatchRewards(true);
    m_Offer.SetText("CLAIMED");
    m_View.Set("claimed", true);
    GameAudio::PlaySound("reward");
    Find<MatchFinishUI>()->ShowRewardsDoubled(GetDoubledRewards());
}

Obtainables RewardedVideoAds::GetDoubledRewards() {
    Obtainables rewards = Find<MatchFinish>()->MatchRewards;
    std::erase_if(rewards, [](const Obtainable& reward) {
        return reward->IsOwned() || reward->IsSinglePurchase || !ObtainableHelper::IsStackable(reward);
    });
    return rewards;
}

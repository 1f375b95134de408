#include "liveops/daily/DailyRewards.h"

#include "contract/DailyRewardsData.h"
#include "contract/GameStatics.h"
#include "contract/JsonText.h"
#include "contract/TextParsing.h"
#include "liveops/reset/TimedContentHandler.h"
#include "rewards/obtainables/ObtainableItem.h"
#include "rewards/obtainables/ObtainableItems.h"
#include "session/gateway/BackendAPI.h"
#include "session/login/BackendAuthentication.h"

using namespace GameStatics;

void DailyRewards::OnCreate() {
    Find<BackendAuthentication>()->OnAuthenticated.Subscribe(this, &DailyRewards::Load);
    Find<TimedContentHandler>()->OnGotResult.Subscribe(this, &DailyRewards::OnReset);
}

void DailyRewards::Load(const CombinedInfo& info) {
    if (const auto ladder = ParseRecord<DailyRewardsData>(info.FindTitleData(KEY_DAILY_REWARDS).value_or(""))) {
        m_Rewards.clear();
        for (const int id : ladder->RewardIds) {
            if (Obtainable reward = Find<ObtainableItems>()->GetItem(id, false))
                m_Rewards.push_back(std::move(reward));
        }
    }
    const int stored = TextParsing::ParseInt(info.FindUserData(KEY_CLAIMED_REWARDS_STREAK).value_or("")).value_or(0);
    ClaimedRewardsStreak = std::max(0, std::min(stored, GetTotalDaysCount() - 1));
    IsClaimedToday = TextParsing::IsTrue(info.FindUserData(KEY_IS_REWARD_CLAIMED).value_or(""));
}

void DailyRewards::OnReset(const TimedContentResetResult& result) {
    if (result.ResetDaily)
        IsClaimedToday = false;
    const bool isBroken =
        ClaimedRewardsStreak >= GetTotalDaysCount() || result.HourDifference >= DailyRewardsData::kHoursToBreakStreak;
    if (isBroken) {
        ClaimedRewardsStreak = 0;
        Find<BackendAPI>()->SaveUserData(KEY_CLAIMED_REWARDS_STREAK, "0");
    }
    OnRewardStateChanged.Raise();
}

void DailyRewards::GiveReward(Callback<bool> onAnswer) {
    if (!HasReward())
        return onAnswer(false);
    const int day = GetClaimableDay();
    const auto grant = [this, day, onAnswer](bool isAccepted) {
        if (isAccepted) {
            GetReward(day)->Obtain();
            // A reset that was asked for before the claim has been answered since, and has opened the day again.
            SetClaimed(day);
        }
        onAnswer(isAccepted);
    };
    Find<BackendAPI>()->CloudClaimDailyReward(ClaimedRewardsStreak, {this, grant});
    SetClaimed(day);
}

void DailyRewards::SetClaimed(int day) {
    IsClaimedToday = true;
    ClaimedRewardsStreak = day;
    OnRewardStateChanged.Raise();
}

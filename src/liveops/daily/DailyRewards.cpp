/*
 * Tracks how far the player has climbed the login ladder and whether today's step is taken. The
 * login payload fills the ladder and the streak, a reset answer reopens the day or breaks the
 * streak, and a claim advances it. Changes from resets and claims go out through one event, whose
 * flag tells whether the ladder fell back to its start.
 */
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
    Find<BackendAuthentication>()->SubscribePayload(this, &DailyRewards::Load);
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
    // Needs the ladder loaded above, since its length sets the upper bound. With 7 rewards a
    // stored 9 becomes 6; with none the bound is -1, which the outer max lifts to 0.
    ClaimedRewardsStreak = std::max(0, std::min(stored, GetTotalDaysCount() - 1));
    IsClaimedToday = TextParsing::IsTrue(info.FindUserData(KEY_IS_REWARD_CLAIMED).value_or(""));
}

const Obtainable& DailyRewards::GetReward(int day) const {
    static const Obtainable kNone;
    if (m_Rewards.empty())
        return kNone;
    return day >= 1 && day <= GetTotalDaysCount() ? m_Rewards[day - 1] : m_Rewards.front();
}

void DailyRewards::OnReset(const TimedContentResetResult& result) {
    DayPassed = result.ResetDaily;
    MultipleDaysPassed = result.HourDifference >= DailyRewardsData::kHoursToBreakStreak;
    if (result.ResetDaily)
        IsClaimedToday = false;
    const bool isBroken = ClaimedRewardsStreak >= GetTotalDaysCount() || MultipleDaysPassed;
    if (isBroken) {
        ClaimedRewardsStreak = 0;
        Find<BackendAPI>()->SaveUserData(KEY_CLAIMED_REWARDS_STREAK, "0");
    }
    OnRewardStateChanged.Raise(isBroken);
}

void DailyRewards::GiveReward(Callback<bool> onAnswer) {
    if (!HasReward() || m_Rewards.empty())
        return onAnswer(false);
    // Captured now because SetClaimed moves the member before the answer comes. At a streak of 2
    // the backend is sent 2, and the reward granted is that of day 3.
    const int streak = ClaimedRewardsStreak;
    const auto grant = [this, streak, onAnswer](bool isAccepted) {
        if (isAccepted) {
            GetReward(streak + 1)->Obtain();
            // A reset that was asked for before the claim has been answered since, and has opened the day again: left
            // so, the panel would offer today's reward a second time, which the server refuses.
            ClaimedRewardsStreak = streak;
            SetClaimed();
        }
        onAnswer(isAccepted);
    };
    Find<BackendAPI>()->CloudClaimDailyReward(streak, {this, grant});
    // Counted without waiting for the answer, so HasReward is already false and a second tap ends
    // at the check above.
    SetClaimed();
}

void DailyRewards::SetClaimed() {
    IsClaimedToday = true;
    const bool isStartedOver = ClaimedRewardsStreak >= GetTotalDaysCount();
    ClaimedRewardsStreak = isStartedOver ? 0 : ClaimedRewardsStreak + 1;
    OnRewardStateChanged.Raise(isStartedOver);
}

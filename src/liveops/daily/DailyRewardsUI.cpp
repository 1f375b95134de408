#include "liveops/daily/DailyRewardsUI.h"

#include "foundation/audio/GameAudio.h"
#include "foundation/effects/CurrencyEffectUI.h"
#include "foundation/popups/TimedPopupUI.h"
#include "foundation/text/Strings.h"
#include "liveops/daily/DailyRewards.h"
#include "liveops/launch/Greetings.h"
#include "rewards/presentation/RewardShow.h"
#include "rewards/tile/LootItemUI.h"
#include "session/login/BackendAuthentication.h"
#include "session/startup/GameInitializer.h"

namespace {

/// Longer than a newly unlocked mode takes to announce itself.
constexpr float kQuietSeconds = 0.8f;

constexpr double kSnapToStartBelow = 0.07;
constexpr double kSnapToEndAbove = 0.95;

} // namespace

void DailyRewardsUI::OnCreate() {
    m_Rewards = Find<DailyRewards>();
    m_Rewards->OnRewardStateChanged.Subscribe(this, [this](bool) { Refresh(); });
    m_Entry.OnClicked.Subscribe(this, &DailyRewardsUI::OpenRewardsPanelClick);
    m_Claim.OnClicked.Subscribe(this, &DailyRewardsUI::ClaimRewardClick);
    m_Days.On("claimed", this, &DailyRewardsUI::ClaimRewardClick);
    // The menu's countdowns move with its idle motions, on the idle clock's ticks, and wake it no more often.
    Every(
        0, TimedContentInfoText::kUpdateSeconds, [this] { m_Countdown.UpdateTask(); }, QuietSeconds);
}

void DailyRewardsUI::OnStart() {
    Refresh();
    m_Entry.Show();
    if (GameInitializer::IsLaunch() && !Find<BackendAuthentication>()->IsNewUser())
        m_Greeting = Start(Greet());
}

// Held back until the day's reset has been answered, since before it the ladder shows yesterday's claim, and until no
// other panel or guide is up, which the ladder would cover and leave the player no way to answer.
Routine DailyRewardsUI::Greet() {
    co_await Greetings::AwaitQuietMenu(kQuietSeconds);
    if (m_Rewards->HasReward())
        OpenRewardsPanelClick();
}

void DailyRewardsUI::OpenRewardsPanelClick() {
    Find<CurrencyEffectUI>()->ResetUI();
    GameAudio::PlaySound("panel-open");
    ShowDialog();
    Refresh();
    m_Countdown.UpdateTask();
    m_Greeting.Stop();
}

void DailyRewardsUI::Refresh() {
    m_Entry.SetAttention(m_Rewards->HasReward());
    if (!IsShown())
        return;

    // A finished ladder is stored as a streak of 0, but stays on show for the rest of its last day: shown as its day 0,
    // it would read "Day 0" with no day reached.
    const int today = m_Rewards->GetClaimableDay() > 0 ? m_Rewards->GetClaimableDay() : m_Rewards->GetTotalDaysCount();
    std::vector<ui::Props> days;
    for (int day = 1; day <= m_Rewards->GetTotalDaysCount(); ++day) {
        days.push_back({{"reward", LootItemUI::Row(*m_Rewards->GetReward(day))},
                        {"reached", day <= today},
                        {"claimable", m_Rewards->IsClaimable(day)}});
    }
    m_Days.SetRows(days);
    m_View.Set({{"day", fmt::format("Day {}", today)}, {"waiting", m_Rewards->HasReward()}});
    m_Days.ScrollToPosition(ScrollPositionFor(today, m_Rewards->GetTotalDaysCount()));
}

double DailyRewardsUI::ScrollPositionFor(int day, int dayCount) {
    const double position = static_cast<double>(day) / (dayCount + 1);
    if (position < kSnapToStartBelow)
        return 0;
    return position > kSnapToEndAbove ? 1 : position;
}

// The reward is shown once the server has agreed to it, and a refusal is told: shown at the tap, a claim that the
// server refused would look granted.
void DailyRewardsUI::ClaimRewardClick() {
    const int day = m_Rewards->GetClaimableDay();
    if (!m_Rewards->IsClaimable(day))
        return;
    GameAudio::PlaySound("confirm");
    m_Rewards->GiveReward({this, [this, day](bool isGranted) {
                               if (isGranted)
                                   ShowReward(m_Rewards->GetReward(day), fmt::format("day{}", day), false);
                               else
                                   Find<TimedPopupUI>()->LaunchError(Strings::AlertFailedToClaimReward);
                           }});
}

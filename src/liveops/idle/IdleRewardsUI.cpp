/*
 * Shows the idle gold in a panel and as a menu button that fills up with the pile. Both redraw on
 * the same update event. A claim credits the gold, closes the panel and has the button play its
 * emptying clip, during which the button ignores updates.
 */
#include "liveops/idle/IdleRewardsUI.h"

#include "foundation/audio/GameAudio.h"
#include "foundation/popups/TimedPopupUI.h"
#include "foundation/text/Strings.h"
#include "liveops/idle/IdleRewards.h"
#include "modes/menu/MenuDocks.h"
#include "rewards/obtainables/ObtainableItem.h"
#include "rewards/presentation/ObtainItemUI.h"
#include "rewards/tile/LootItemUI.h"

void IdleRewardsUI::OnCreate() {
    Find<IdleRewards>()->OnRewardsUpdated.Subscribe(this, &IdleRewardsUI::Refresh);
    m_Claim.OnClicked.Subscribe(this, &IdleRewardsUI::ClaimClick);
}

void IdleRewardsUI::Open() {
    Refresh();
    GameAudio::PlaySound("dialog");
    ShowDialog();
}

void IdleRewardsUI::Refresh() {
    const int stacks = Find<IdleRewards>()->GetStacks();
    const int rate = IdleRewards::GetReward(1)->GetAmount();
    m_View.Set({{"reward", LootItemUI::Row(*IdleRewards::GetReward(stacks), {.Flare = true})},
                {"rate", fmt::format("+{}/m ({})", rate, rate * IdleRewards::MaxStacks)}});
    m_Stacks.SetValue(stacks, IdleRewards::MaxStacks);
    m_Stacks.SetText(fmt::format("{}/{}", stacks, IdleRewards::MaxStacks));
}

void IdleRewardsUI::ClaimClick() {
    IdleRewards& idle = *Find<IdleRewards>();
    if (!idle.HasUnclaimedRewards())
        return Find<TimedPopupUI>()->LaunchError(Strings::AlertNoRewardsToClaim);
    // The whole claim rather than one stack with a count: the popup shows only a name, and one stack's name would
    // understate what the claim grants.
    Find<ObtainItemUI>()->ShowObtained(IdleRewards::GetReward(idle.GetStacks()));
    // Comes after the popup, because the claim sets the stacks to 0 and the popup needs their
    // count.
    idle.ClaimRewards();
    Hide();
    Find<IdleRewardsDynamicButton>()->PlayReset();
}

IdleRewardsDynamicButton::IdleRewardsDynamicButton()
    : DynamicButton("liveops/idle/IdleRewardsButton.qml", MenuDocks::IdleRewards) {}

void IdleRewardsDynamicButton::OnCreate() {
    Find<IdleRewards>()->OnRewardsUpdated.Subscribe(this, &IdleRewardsDynamicButton::Refresh);
    m_View.On("tapped", this, [] { Find<IdleRewardsUI>()->Open(); });
    Refresh();
}

void IdleRewardsDynamicButton::Refresh() {
    const IdleRewards& idle = *Find<IdleRewards>();
    // An update during the clip would hide the button midway; ResetRoutine refreshes at the end to
    // catch up.
    if (m_IsResetting)
        return;
    // The cast keeps the fraction: 15 of 30 stacks give 0.5, where whole-number division would
    // give 0.
    m_View.Set("fullness", static_cast<float>(idle.GetStacks()) / IdleRewards::MaxStacks);
    SetShown(idle.HasUnclaimedRewards());
}

void IdleRewardsDynamicButton::PlayReset() {
    Start(ResetRoutine());
}

Routine IdleRewardsDynamicButton::ResetRoutine() {
    m_IsResetting = true;
    // The claim's own update has already found no stacks and asked for the button to be hidden, so
    // the view is shown again for the clip.
    m_View.Show();
    co_await m_Reset.PlayToEnd();
    // Cleared before Refresh, which would otherwise return early and leave the emptied button on
    // show.
    m_IsResetting = false;
    Refresh();
}

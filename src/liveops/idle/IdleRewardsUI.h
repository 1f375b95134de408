#pragma once

#include "foundation/effects/DynamicButton.h"
#include "foundation/popups/ModalDialog.h"

/// The panel that shows and claims the idle gold.
class IdleRewardsUI : public ModalDialog {
public:
    IdleRewardsUI() : ModalDialog("liveops/idle/IdleRewardsUI.qml") {}

    void Open();

private:
    void OnCreate() override;
    void Refresh();
    void ClaimClick();

    ui::Button m_Claim{m_View, "claimIdle"};
    ui::Bar m_Stacks{m_View, "idleStacks"};
};

/// The pile of gold at the hero's side, which is there while stacks wait.
class IdleRewardsDynamicButton : public DynamicButton {
public:
    IdleRewardsDynamicButton();

    /// The claimed pile goes, before the button does.
    void PlayReset();

private:
    void OnCreate() override;
    void Refresh();
    Routine ResetRoutine();

    ui::Clip m_Reset{m_View, "idle_rewards_reset"};
    bool m_IsResetting = false;
};

#pragma once

#include "foundation/popups/ModalDialog.h"
#include "liveops/reset/TimedContentInfoText.h"
#include "modes/menu/MenuDocks.h"
#include "modes/menu/MenuEntry.h"

class DailyRewards;

/// The panel of the login ladder. It opens by itself at a launch while today's reward waits.
class DailyRewardsUI : public ModalDialog {
public:
    DailyRewardsUI() : ModalDialog("liveops/daily/DailyRewardsUI.qml") {}

    void OpenRewardsPanelClick();

    /// Where the ladder scrolls to for a day, from 0 (its start) to 1 (its end). The day slider runs
    /// from 0 to one past the last day; the first and the last days snap to the ends.
    static double ScrollPositionFor(int day, int dayCount);

private:
    void OnCreate() override;
    void OnStart() override;
    Routine Greet();
    void Refresh();
    void ClaimRewardClick();

    Ref<DailyRewards> m_Rewards;
    RoutineHandle m_Greeting;
    MenuEntry m_Entry{MenuDocks::DailyRewards, "Daily", "rewards/gift"};
    ui::List m_Days{m_View, "days"};
    ui::Button m_Claim{m_View, "claimDaily"};
    TimedContentInfoText m_Countdown{m_View, "nextReward", "Next reward in "};
};

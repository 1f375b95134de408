/*
 * Declares the screen that presents a list of rewards, with the list and the progress through it
 * held as its state between presses.
 */
#pragma once

#include "foundation/cards/GenericSkillCardUI.h"
#include "rewards/obtainables/Obtainable.h"
#include "rewards/presentation/RewardItemDetailsUI.h"

/// Reveals what some chests held, one reward at a time.
class ChestRewardUI : public Component {
public:
    /// The player has seen the last reward, and gone on.
    Event<> OnFinished;

    // Starts from the first reward again, replacing any list still on show; an empty list just
    // closes the view.
    void ShowRewards(const Obtainables& rewards);
    void Close();

private:
    void OnCreate() override;
    void NextClick();
    void ShowNextReward();
    void ShowTracker(const ObtainableItem& reward);
    void ShowSkillClick();

    Obtainables m_CurrentRewards;
    // How many rewards have been shown, which is also the index of the next one.
    size_t m_Revealed = 0;
    // Runs while the next button is held back after a reveal.
    RoutineHandle m_NextDelay;

    ui::View m_View{"rewards/chests/ChestRewardUI.qml", ui::Layer::Screen};
    ui::Button m_NextButton{m_View, "nextReward"};
    ui::Button m_ContinueButton{m_View, "continue"};
    ui::Button m_ShowSkillButton{m_View, "showSkill"};
    ui::Widget m_Picture{m_View, "rewardPicture"};
    ui::Widget m_Tracker{m_View, "tracker"};
    ui::List m_Haul{m_View, "haul"};
    ui::Clip m_RevealClip{m_View, "reveal"};
    GenericSkillCardUI m_SkillCard{m_View, "rewardSkillCard"};
    RewardItemDetailsUI m_ItemDetails{*this, m_View, "rewardDetails"};
};

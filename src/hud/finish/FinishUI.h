#pragma once

#include "engine/scene/Component.h"
#include "hud/finish/ExperienceSliderUI.h"
#include "rewards/obtainables/Obtainable.h"

class MatchExitUI;

/// The result panel: the rewards, the experience bar, and the ways on from here.
class FinishUI : public Component {
public:
    Event<const Obtainables&> OnLootShown;

    void Show(bool win, LevelData levelData, Callback<> onFinished);
    void ShowLootDoubled(const Obtainables& doubledRewards);
    /// The panel shown is the victory's.
    bool IsWin() const { return m_IsWin; }
    /// Hides the ways on from here, for a tutorial that wants something done first.
    void HoldButtons(bool hold) { m_View.Set("buttonsHeld", hold); }
    void RemoveLootItem(const ObtainableItem& item);
    /// The `objectName` of that reward's cell, for pointing at it; empty when it has none.
    std::string GetItemName(const ObtainableItem& item) const;

protected:
    void OnCreate() override;
    /// Plays the panel out. A mode may put something of its own in front.
    virtual Routine ShowRoutine(bool win, LevelData levelData);

    void SetHeader(std::string_view text) { m_View.Set("header", text); }
    void SetRoomText(std::string_view text) { m_View.Set("roomText", text); }
    void ShowLoot();
    /// Ends with the gain, or at the first new level while the bar runs on.
    Routine ShowExperienceRoutine(LevelData levelData) { return m_ExpSliderUI.PlayGain(levelData); }

    ui::View m_View{"hud/finish/FinishUI.qml", ui::Layer::Screen};

private:
    bool m_IsWin = false;
    /// A reward on show.
    struct Cell {
        Obtainable Reward;
        bool IsDoubled = false;
    };

    Routine PlayOut(bool win, LevelData levelData);
    void ReportFinished();
    void LeadOn(void (MatchExitUI::*way)());
    void ShowButtons(bool win);
    void RedrawLoot();
    void LaunchCurrencyEffects();
    void OnRewardHeld(int index);
    void OnRewardTapped(int index);

    std::vector<Cell> m_Cells;
    Callback<> m_OnFinished;
    ui::List m_Rewards{m_View, "rewards"};
    ExperienceSliderUI m_ExpSliderUI{*this, m_View};
    ui::Clip m_Open{m_View, "open"};
    ui::Button m_Menu{m_View, "resultMenu"};
    ui::Button m_Restart{m_View, "resultRestart"};
    ui::Button m_Next{m_View, "resultNext"};
};

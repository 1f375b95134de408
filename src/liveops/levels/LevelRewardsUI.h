#pragma once

#include "engine/ui/Widgets.h"
#include "foundation/backkey/MenuPage.h"
#include "modes/menu/MenuDocks.h"
#include "modes/menu/MenuEntry.h"

class Levels;
struct TrophyReward;

/// The level-reward track, ten levels at a time, with the free row above the premium one.
class LevelRewardsUI : public MenuPage {
public:
    int GetId() const override { return 9; }
    static constexpr int ChunkLevels = 10;

    LevelRewardsUI() : MenuPage("liveops/levels/LevelRewardsUI.qml") {}

    void OpenPanelClick(bool open);
    /// Where the track's scroll view stands, from 0 to 1, to bring `level` into sight on a slider of these bounds.
    static float GetScrollPosition(int level, int playerLevel, int sliderMin, int sliderMax);

private:
    void OnCreate() override;
    void OnBack() override { OpenPanelClick(false); }
    void OnStart() override;
    void ShowChunkOf(int level);
    void ScrollTo(int level);
    void Refresh();
    void RefreshAttention();
    ui::Props Describe(const TrophyReward* reward) const;
    void ClaimClick(int level, bool premium);
    Routine ShowClaim(TrophyReward reward, bool success);

    Ref<Levels> m_Levels;
    int m_FirstLevel = 0;
    MenuEntry m_Entry{MenuDocks::LevelRewards, "Rewards", "rewards/experience"};
    ui::Button m_Previous{m_View, "previousLevels"};
    ui::Button m_Next{m_View, "nextLevels"};
    ui::Button m_OpenPurchase{m_View, "getPass"};
    ui::List m_Steps{m_View, "steps"};
};

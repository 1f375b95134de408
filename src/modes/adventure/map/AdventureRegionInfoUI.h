#pragma once

#include "contract/AdventureRegion.h"
#include "contract/GameMode.h"
#include "engine/scene/Component.h"
#include "engine/ui/View.h"
#include "engine/ui/Widgets.h"
#include "modes/launch/PossibleLootUI.h"

class Adventure;
class AdventureRegionData;
class LevelAdventurePoint;

/// The panel of one region, over the map: its stages on a chosen difficulty, and what they can give.
class AdventureRegionInfoUI : public Component {
public:
    static constexpr int MaxRewards = 16;

    /// True once a region's stages are listed; the first one's button is the widget "battle1".
    Event<bool> OnOpened;

    /// Says why not, for a region that is locked.
    void ShowRegion(AdventureRegion region, Difficulty difficulty);
    void HideInfo();
    bool IsShown() const { return m_Panel.IsVisible(); }
    /// Stops the stage list from being dragged or scrolled, for a tutorial that points into it.
    void LockStageList(bool locked) { m_Stages.Set("interactive", !locked); }

private:
    void OnCreate() override;
    bool CheckUnlocked(const AdventureRegionData& region) const;
    void SetDifficulty(int difficulty);
    void LaunchClick(int index);
    void ClaimClick();
    void InspectEnemy(const ui::Value::Array& arguments) const;
    Routine PlayHide();

    void Refresh();
    void RefreshRewardItems();
    void RefreshRegionReward();
    ui::Props DescribeStage(const LevelAdventurePoint& stage) const;

    Ref<Adventure> m_Adventure;
    const AdventureRegionData* m_Region = nullptr;
    Difficulty m_Difficulty = Difficulty::Normal;

    ui::View m_Panel{"modes/adventure/map/AdventureRegionInfoUI.qml", "adventure.region"};
    ui::Button m_Close{m_Panel, "closeRegion"};
    ui::Button m_Claim{m_Panel, "claimRegionReward"};
    ui::Dropdown m_DifficultyDropdown{m_Panel, "difficulty"};
    ui::List m_Stages{m_Panel, "stages"};
    PossibleLootUI m_RewardItems{m_Panel, "regionLoot"};
    ui::Clip m_ShowClip{m_Panel, "level_info_show"};
    ui::Clip m_HideClip{m_Panel, "level_info_hide"};
};

#pragma once

#include "engine/scene/Component.h"
#include "liveops/levels/LevelData.h"
#include "rewards/obtainables/Obtainable.h"

/// Opens the scene's `FinishUI` as a victory or a defeat, and tells others how far it has got.
class MatchFinishUI : public Component {
public:
    /// Each carries true for a victory: as the panel opens, and when it has played out.
    Event<bool> OnShown;
    Event<bool> OnShowUICompleted;

    void ShowVictory(LevelData levelData) { Show(true, levelData); }
    void ShowDefeat(LevelData levelData) { Show(false, levelData); }
    void ShowRewardsDoubled(const Obtainables& doubledRewards);

private:
    void Show(bool win, LevelData levelData);
};

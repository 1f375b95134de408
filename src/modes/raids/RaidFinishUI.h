#pragma once

#include "hud/finish/FinishUI.h"

/// The result panel of a raid, which tells the room reached out of ten.
class RaidFinishUI : public FinishUI {
    Routine ShowRoutine(bool win, LevelData levelData) override;
};

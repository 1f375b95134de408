#pragma once

#include "hud/finish/FinishUI.h"

/// The result panel of the adventure, which first lights the stars one by one.
class StarsFinishUI : public FinishUI {
private:
    Routine ShowRoutine(bool win, LevelData levelData) override;
};

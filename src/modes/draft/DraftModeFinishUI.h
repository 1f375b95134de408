#pragma once

#include "hud/finish/FinishUI.h"
#include "modes/progress/RunProgressUI.h"

/// The result panel of a draft run, headed by the wave reached.
class DraftModeFinishUI : public FinishUI {
    Routine ShowRoutine(bool win, LevelData levelData) override;
};

/// The plate of a draft match that shows its wave.
class DraftWaveText : public RunProgressUI {
public:
    DraftWaveText() : RunProgressUI("Wave") {}
};

/*
 * Sets the header to the match's current wave, then runs the base panel's own routine.
 */
#include "modes/draft/DraftModeFinishUI.h"

#include "match/draft/DraftModeMatchManager.h"

Routine DraftModeFinishUI::ShowRoutine(bool win, LevelData levelData) {
    SetHeader(fmt::format("Wave {}", Find<DraftModeMatchManager>()->CurrentWave()));
    co_await FinishUI::ShowRoutine(win, levelData);
}

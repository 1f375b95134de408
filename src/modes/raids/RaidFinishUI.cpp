/*
 * Sets the room text, such as "7/10", before the base routine runs, so that it is ready for the
 * panel.
 */
#include "modes/raids/RaidFinishUI.h"

#include "contract/ModeExperience.h"
#include "match/raid/RaidMatchManager.h"

Routine RaidFinishUI::ShowRoutine(bool win, LevelData levelData) {
    SetRoomText(fmt::format("{}/{}", Find<RaidMatchManager>()->CurrentRoom(), ModeExperience::RaidRooms));
    co_await FinishUI::ShowRoutine(win, levelData);
}

#include "modes/raids/RaidFinishUI.h"

#include "contract/ModeExperience.h"
#include "match/raid/RaidMatchManager.h"

Routine RaidFinishUI::ShowRoutine(bool win, LevelData levelData) {
    const RaidMatchManager& raid = *Find<RaidMatchManager>();
    SetHeader(fmt::format("{}: {}/{}", raid.Describe().Title, raid.CurrentRoom(), ModeExperience::RaidRooms));
    co_await FinishUI::ShowRoutine(win, levelData);
}

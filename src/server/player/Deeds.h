#pragma once

#include "server/player/Player.h"

#include <set>

namespace server {

/// What a player's own records show them to have done, which is all that a line of the event feed may tell of them.
struct Deeds {
    std::string Name;
    int BestTowerFloor = 0;
    int BestDraftWave = 0;
    /// The names of the players that they beat in the ranked duels of their history.
    std::set<std::string, std::less<>> BeatenRivals;
    /// In the lobby of ranked rooms, or alone in a room of their own.
    bool IsSearching = false;

    static Deeds Of(const Player& player);
    /// Keeps the best wave of the draft runs.
    static void RecordDraftWave(const Player& player, int wave);
};

} // namespace server

/*
 * Tallies deaths in Tower mode only, and passes the tally on when the floor is finished.
 */
#include "match/tower/TowerKillsHandler.h"

#include "match/referee/SingleplayerMatchState.h"
#include "modes/tower/TowerOfPower.h"

void TowerKillsHandler::OnCreate() {
    Find<SingleplayerMatchState>()->OnEnemyDied.Subscribe(this, [this](GameMode mode, const std::string&) {
        if (mode == GameMode::Tower)
            ++m_Kills;
    });
}

void TowerKillsHandler::AddKills() {
    // The count is zeroed as it is handed over, so a second call adds only later deaths.
    Find<TowerOfPower>()->AddKills(std::exchange(m_Kills, 0));
}

void TowerKillsHandler::ForceQuitMatch() {
    Find<TowerOfPower>()->SaveKills();
}

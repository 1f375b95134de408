/*
 * Remembers which raid was entered, loads its scene and later rolls the loot from that raid's
 * table.
 */
#include "modes/raids/Raids.h"

#include "modes/launch/ModeLoot.h"
#include "session/startup/SceneLoader.h"

void Raids::LaunchRaid(const Raid& raid) {
    // Set before the scene is loaded, so that code there can already find the launched raid.
    m_LaunchedId = raid.Id;
    m_IsLaunched = true;
    SceneLoader::LoadScene(kSceneName);
}

void Raids::RollRewards(int roomsCleared, Callback<const Obtainables&> onSuccess) const {
    OnRewardsRolled.Raise();
    ModeLoot::Roll({.Mode = GameMode::Raid, .TableId = m_LaunchedId, .Progression = roomsCleared},
                   std::move(onSuccess));
}

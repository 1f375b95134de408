/*
 * Remembers the id of the launched fight, which later selects its loot table, and loads the fight
 * scene.
 */
#include "modes/gods/GodFights.h"

#include "modes/launch/ModeLoot.h"
#include "session/startup/SceneLoader.h"

void GodFights::Launch(const GodFight& fight) {
    m_LaunchedId = fight.Id;
    SceneLoader::LoadScene(kSceneName);
}

void GodFights::RollRewards(Callback<const Obtainables&> onSuccess) const {
    ModeLoot::Roll({.Mode = GameMode::GodFight, .TableId = m_LaunchedId}, std::move(onSuccess));
}

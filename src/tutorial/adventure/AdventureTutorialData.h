#pragma once

#include <string>

/// Where the enemies of the first adventure levels stand, by their order of appearance.
namespace AdventureTutorialData {

/// The tile of the enemy; the default tile for an enemy or a level that the table leaves out.
std::string GetEnemySpawnHexId(int enemyIndex, int levelId);
/// The tables of levels 0, 1 and 3; level 2 has none.
std::string GetFirstLevelSpawn(int enemyIndex);
std::string GetSecondLevelSpawn(int enemyIndex);
std::string GetThirdLevelSpawn(int enemyIndex);

} // namespace AdventureTutorialData

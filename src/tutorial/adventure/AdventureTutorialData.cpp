/*
 * Looks up enemy spawn tiles in a table read from a content file. The three named functions are
 * shorthands that pass a fixed level id to GetEnemySpawnHexId, which handles the gaps.
 */
#include "tutorial/adventure/AdventureTutorialData.h"

#include "engine/content/Content.h"

#include <map>
#include <vector>

namespace {

struct Spawns {
    std::string Default;
    std::map<int, std::vector<std::string>> Levels;

    Spawns() {
        const ContentNode file = Content::Load("tutorial/adventure-spawns.json");
        Default = file.Get<std::string>("Default");
        // JSON keys are text, so "3" becomes the level id 3; a key that does not start with a
        // number makes std::stoi throw.
        for (const auto& [level, hexes] : file["Levels"].Fields())
            Levels[std::stoi(level)] = hexes.As<std::vector<std::string>>();
        // Has to follow the reads above, or the fields they use would count as unread.
        file.RejectUnreadFields();
    }
};

} // namespace

std::string AdventureTutorialData::GetEnemySpawnHexId(int enemyIndex, int levelId) {
    const Spawns& spawns = Content::Catalog<Spawns>();
    const auto level = spawns.Levels.find(levelId);
    // The level is tested first because the iterator may not be dereferenced at the end. With
    // three tiles listed, index 2 gets the last one, and 3 or -1 gets the default.
    if (level == spawns.Levels.end() || enemyIndex < 0 || enemyIndex >= static_cast<int>(level->second.size()))
        return spawns.Default;
    return level->second[enemyIndex];
}

std::string AdventureTutorialData::GetFirstLevelSpawn(int enemyIndex) {
    return GetEnemySpawnHexId(enemyIndex, 0);
}

std::string AdventureTutorialData::GetSecondLevelSpawn(int enemyIndex) {
    return GetEnemySpawnHexId(enemyIndex, 1);
}

std::string AdventureTutorialData::GetThirdLevelSpawn(int enemyIndex) {
    return GetEnemySpawnHexId(enemyIndex, 3);
}

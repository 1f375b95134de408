/*
 * Builds a tower match from the floor number fixed at construction, which sets the title, the
 * score, the ores and the enemies bought. Setup creates the map, spawns the hero and then the
 * enemies, and starts the match last, when both teams are on the board. Leaving reports kills
 * before the base class leaves.
 */
#include "match/tower/TowerMatchManager.h"

#include <algorithm>

#include "ai/entity/AIEntityTemplate.h"
#include "board/layouts/GameMaps.h"
#include "board/view/HexMapCreator.h"
#include "contract/GameConfigurations.h"
#include "engine/scene/Scenes.h"
#include "entities/contracts/IEntityStats.h"
#include "entities/spawning/EntitySpawner.h"
#include "entities/spawning/EntityTemplates.h"
#include "items/ores/OreCatalog.h"
#include "match/referee/SingleplayerMatchState.h"
#include "match/tower/TowerKillsHandler.h"
#include "modes/tower/TowerOfPower.h"
#include "modes/tower/TowerSettings.h"

namespace {

constexpr int kMaxOreTiles = 2;

} // namespace

// The scene's other components ask for the floor while they are created, which is before this one is.
TowerMatchManager::TowerMatchManager()
    : m_Floor(std::max(TowerOfPower::FirstFloor, Find<TowerOfPower>()->CurrentFloor)) {}

MatchDescription TowerMatchManager::Describe() const {
    return {.Title = fmt::format("Floor {}", m_Floor), .Score = m_Floor};
}

std::vector<const Ore*> TowerMatchManager::DrawOres() const {
    return OreCatalog::Instance().GetTowerMatchOres(m_Floor, 0, kMaxOreTiles);
}

std::vector<const Ore*> TowerMatchManager::OreKinds() const {
    return OreCatalog::Instance().GetTowerMatchKinds(m_Floor);
}

void TowerMatchManager::LaunchFloor() {
    // The scene brings a new manager that reads the climb's floor, so the climb has to be moved on
    // before this call.
    Scenes::Load(TowerOfPower::kSceneName);
}

void TowerMatchManager::SetUpMatch() {
    Find<HexMapCreator>()->CreateMap(GameMaps::Get().GetRandomPvPMapName());
    EntitySpawner& spawner = *Find<EntitySpawner>();
    spawner.SpawnPlayerEntity(EntityTemplates::Instance().Get("hero"), GameConfigurations::Team1Id,
                              Find<TowerOfPower>()->BonusStats);

    const TowerSettings& tower = TowerSettings::Get();
    // Floor 5 allows 2 enemies. Floor 30 allows 4: its half is capped at 3, and one more comes
    // from being above 25.
    const int count = GetMaxEnemies(m_Floor);
    // With a single enemy allowed, no purchase is made by best fit.
    const auto bestFit = count > 1 ? EnemyPool::BestFit::Last : EnemyPool::BestFit::Never;
    const EnemyPool::Purchase purchase = tower.Enemies.Buy(m_Floor, count, bestFit, EnemyPool::LowestFloor::Ignored);
    for (const AIEntityTemplate* fighter : purchase.Fighters) {
        // A spawn that yields no entity is skipped. The others gain StatIncrease once for each
        // floor of the climb, so twelve times on floor 12.
        if (const Ref<IEntity> enemy = spawner.SpawnEntity(*fighter, GameConfigurations::Team2Id))
            enemy->GetStats()->AddStats(tower.StatIncrease.Times(std::max(0, Find<TowerOfPower>()->CurrentFloor)));
    }
    Find<SingleplayerMatchState>()->StartMatch();
}

void TowerMatchManager::Leave() {
    Find<TowerKillsHandler>()->ForceQuitMatch();
    MatchManager::Leave();
}

#include "match/adventure/AdventureMatchManager.h"

#include "ai/entity/AIEntityTemplate.h"
#include "board/view/HexMapCreator.h"
#include "contract/GameConfigurations.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Text.h"
#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityStats.h"
#include "entities/spawning/EntitySpawner.h"
#include "entities/spawning/EntityTemplates.h"
#include "items/ores/OreCatalog.h"
#include "match/referee/SingleplayerMatchState.h"
#include "modes/adventure/Adventure.h"
#include "multiplayer/realtime/RealtimeClient.h"

namespace {

constexpr int kMaxOreTiles = 4;
constexpr EntryFee kStageFee{EntryFee::Kind::Energy, Adventure::LaunchEnergyCost};

/// On a random free tile when `hexId` is blank. Null when there is no room.
Ref<IEntity> SpawnWithStats(const EntityTemplate& fighter, const std::string& hexId, int team,
                            const ObscuredStats& stats) {
    EntitySpawner& spawner = *Find<EntitySpawner>();
    const Ref<IEntity> entity =
        Text::Trim(hexId).empty() ? spawner.SpawnEntity(fighter, team) : spawner.SpawnEntity(fighter, hexId, team);
    if (entity)
        entity->GetStats()->AddStats(stats);
    return entity;
}

const LevelAdventurePoint* FindNextStage(const Adventure& adventure) {
    return adventure.GetLaunchedRegionData().GetNextStage(adventure.LaunchedStageId);
}

} // namespace

MatchDescription AdventureMatchManager::Describe() const {
    const Adventure& adventure = *Find<Adventure>();
    const AdventureRegionData& region = adventure.GetLaunchedRegionData();
    const LevelAdventurePoint& stage = *adventure.GetLaunchedStage();
    return {.Title = stage.Name,
            .Difficulty = adventure.LaunchedDifficulty,
            .LevelId = stage.ID,
            .Region = region.Region,
            .IsBoss = stage.LevelType == AdventureStageType::LevelBoss,
            .IsTeam = region.GetRegionType() == RegionType::Team,
            .IsTutorial = adventure.IsCurrentTutorial()};
}

std::vector<const Ore*> AdventureMatchManager::DrawOres() const {
    const MatchDescription match = Describe();
    return OreCatalog::Instance().GetAdventureMatchOres(*match.Region, match.Difficulty, 0, kMaxOreTiles);
}

std::vector<const Ore*> AdventureMatchManager::OreKinds() const {
    const MatchDescription match = Describe();
    return OreCatalog::Instance().GetAdventureMatchKinds(*match.Region, match.Difficulty);
}

bool AdventureMatchManager::CanReturnToMenu() const {
    // A new player is led from the first stage straight into the second, provided that they can enter it.
    return !Find<Adventure>()->IsReturnMenuBlocked() || !GetNextStageFee() || !Find<Adventure>()->CanLaunch();
}

std::optional<EntryFee> AdventureMatchManager::GetRestartFee() const {
    if (Find<Adventure>()->IsRestartLevelBlocked())
        return std::nullopt;
    return kStageFee;
}

// A stage never won has not opened the next one, which the button would otherwise enter while it is locked; and a new
// player who lost the first stage would find the way back to the menu closed too, as it opens only without a next.
std::optional<EntryFee> AdventureMatchManager::GetNextStageFee() const {
    const Adventure& adventure = *Find<Adventure>();
    if (adventure.GetLaunchedStageStars() == 0 || adventure.IsPlayNextLevelBlocked())
        return std::nullopt;
    return kStageFee;
}

void AdventureMatchManager::SelectNextStage() {
    Adventure& adventure = *Find<Adventure>();
    adventure.SetLaunchedStage(FindNextStage(adventure)->ID);
}

void AdventureMatchManager::Reload() {
    Scenes::Load(Scenes::ActiveName());
}

void AdventureMatchManager::OnCreate() {
    MatchManager::OnCreate();
    // A connection to the realtime service still open from the arena that drops leaves the stage too.
    RealtimeClient::Current().OnDisconnected.Subscribe(this, [this] { Exit(); });
}

void AdventureMatchManager::SetUpMatch() {
    const Adventure& adventure = *Find<Adventure>();
    const LevelAdventurePoint& stage = *adventure.GetLaunchedStage();
    Find<HexMapCreator>()->CreateMap(stage.GetMapName());
    SpawnPlayer(stage);

    const ObscuredStats enemyStats = adventure.GetAdditionalEnemyStats(stage.LevelType);
    for (const EnemySpawnPoint& enemy : stage.Enemies)
        SpawnWithStats(*enemy.Fighter, enemy.HexId, GameConfigurations::Team2Id, enemyStats);

    if (const EntityTemplate* ally = adventure.GetLaunchedRegionData().Ally)
        SpawnWithStats(*ally, stage.AllySpawnPoint, GameConfigurations::Team1Id, adventure.GetAdditionalAllyStats());
    Find<SingleplayerMatchState>()->StartMatch();
}

void AdventureMatchManager::SpawnPlayer(const LevelAdventurePoint& stage) {
    const EntityTemplate& hero = EntityTemplates::Instance().Get("hero");
    EntitySpawner& spawner = *Find<EntitySpawner>();
    if (Hex* hex = Find<HexMapCreator>()->GetHex(stage.PlayerSpawnPoint)) {
        spawner.SpawnPlayerEntity(hero, *hex, GameConfigurations::Team1Id);
        return;
    }
    std::vector<std::string> reserved;
    for (const EnemySpawnPoint& enemy : stage.Enemies)
        reserved.push_back(enemy.HexId);
    spawner.SpawnPlayerEntity(hero, GameConfigurations::Team1Id, reserved);
}

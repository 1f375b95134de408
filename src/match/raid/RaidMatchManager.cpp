/*
 * Runs a raid as a series of fights on one board. SetUpMatch lays the first room, places the hero
 * and the enemies and starts the match; ChangeRoutine later clears the summons, lays the next
 * room, teleports the hero in and fills it. The raid data is read through CurrentRoom, so the
 * fight count decides which map and enemies are used.
 */
#include "match/raid/RaidMatchManager.h"

#include "ai/entity/AIEntityTemplate.h"
#include "board/view/HexMapCreator.h"
#include "contract/GameConfigurations.h"
#include "engine/core/Log.h"
#include "entities/contracts/IEntityStats.h"
#include "entities/spawning/EntitySpawner.h"
#include "entities/spawning/EntityTemplates.h"
#include "entities/summons/SummonTracker.h"
#include "hud/start/MatchStartUI.h"
#include "modes/raids/Raids.h"
#include "skills/launch/ISkillLauncher.h"

namespace {

constexpr float kStepSeconds = 1.5f;

} // namespace

const Raid& RaidMatchManager::GetRaid() {
    return Find<Raids>()->GetLaunchedRaid();
}

MatchDescription RaidMatchManager::Describe() const {
    return {.Title = GetRaid().Name, .LevelId = GetRaid().Id};
}

bool RaidMatchManager::HasFight(int number) const {
    return GetRaid().HasRoom(number);
}

void RaidMatchManager::SetUpMatch() {
    // LayRoom runs as an argument, so the board is there before the hero is spawned on it. The
    // enemies need its hexes too.
    Find<EntitySpawner>()->SpawnPlayerEntity(EntityTemplates::Instance().Get("hero"), LayRoom(),
                                             GameConfigurations::Team1Id);
    SpawnEnemies();
    Find<SingleplayerMatchState>()->StartMatch();
}

Routine RaidMatchManager::ChangeRoutine() {
    Log::Info("[RaidMatchManager] SetNextRoom");
    Find<SummonTracker>()->KillAllSummons();
    co_await Seconds(kStepSeconds);

    // Has to come before LayRoom and SpawnEnemies, which would otherwise build the room just
    // cleared again.
    CountFight();
    Hex& entrance = LayRoom();
    if (const Ref<IEntity> hero = Find<MatchState>()->GetMyAlivePlayerEntity())
        hero->GetLauncher()->LaunchSkill(*RaidCatalog::Get().TeleportSkill,
                                         *Find<HexMapCreator>()->GetHexGO(&entrance));
    co_await Seconds(kStepSeconds);

    SpawnEnemies();
    Find<MatchStartUI>()->ShowSpawnEffects();
    co_await Seconds(kStepSeconds);
}

Hex& RaidMatchManager::LayRoom() const {
    HexMapCreator& board = *Find<HexMapCreator>();
    // The map is created first because the entrance is looked up by id among the hexes of the new
    // room.
    board.CreateMap(GetRaid().GetMapName(CurrentRoom()));
    return *board.GetHex(GetRaid().GetRoom(CurrentRoom()).PlayerSpawnHexId);
}

void RaidMatchManager::SpawnEnemies() const {
    for (const RaidEnemyData& data : GetRaid().GetRoom(CurrentRoom()).Enemies) {
        // A spawn that yields no enemy is skipped, and its handicap with it.
        if (const Ref<IEntity> enemy = SpawnEnemy(*data.Template, Find<HexMapCreator>()->GetHex(data.SpawnHexId)))
            enemy->GetStats()->AddStats(GetRaid().GetHandicap(*data.Template));
    }
}

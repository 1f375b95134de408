/*
 * Builds the launched god fight from its data, and prices a restart in tickets. The order of the
 * set-up matters: the board comes first because both fighters are placed on its tiles, and the
 * referee starts only when both stand there.
 */
#include "match/gods/GodFightMatchManager.h"

#include "ai/entity/AIEntityTemplate.h"
#include "board/view/HexMapCreator.h"
#include "contract/GameConfigurations.h"
#include "entities/spawning/EntitySpawner.h"
#include "entities/spawning/EntityTemplates.h"
#include "match/referee/SingleplayerMatchState.h"
#include "modes/gods/GodFights.h"

MatchDescription GodFightMatchManager::Describe() const {
    return {.Title = Find<GodFights>()->GetLaunchedFight().Name, .IsBoss = true};
}

std::optional<EntryFee> GodFightMatchManager::GetRestartFee() const {
    return EntryFee{EntryFee::Kind::Tickets, GodFights::TicketCost};
}

void GodFightMatchManager::SetUpMatch() {
    const GodFight& fight = Find<GodFights>()->GetLaunchedFight();
    HexMapCreator& board = *Find<HexMapCreator>();
    board.CreateMap(fight.MapName);

    EntitySpawner& spawner = *Find<EntitySpawner>();
    // The hero's tile is looked up on the board, so the map has to be created by now.
    spawner.SpawnPlayerEntity(EntityTemplates::Instance().Get("hero"), *board.GetHex(fight.PlayerSpawnHex),
                              GameConfigurations::Team1Id);
    spawner.SpawnEntity(*fight.GodTemplate, fight.GodSpawnHex, GameConfigurations::Team2Id);
    Find<SingleplayerMatchState>()->StartMatch();
}

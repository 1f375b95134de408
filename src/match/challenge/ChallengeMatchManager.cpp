/*
 * Describes and sets up a challenge: the hero against one or more copies of the launched opponent,
 * on a random PvP map. The opponent and the difficulty are read from QuickChallenge, which has to
 * hold a launched challenge by then.
 */
#include "match/challenge/ChallengeMatchManager.h"

#include "ai/entity/AIEntityTemplate.h"
#include "board/layouts/GameMaps.h"
#include "board/view/HexMapCreator.h"
#include "contract/GameConfigurations.h"
#include "entities/spawning/EntitySpawner.h"
#include "entities/spawning/EntityTemplates.h"
#include "match/referee/SingleplayerMatchState.h"
#include "modes/challenge/QuickChallenge.h"

MatchDescription ChallengeMatchManager::Describe() const {
    const QuickChallenge& challenge = *Find<QuickChallenge>();
    const ChallengeOpponentData& opponent = challenge.GetLaunchedOpponent();
    return {.Title = "Challenge: " + opponent.ClassName,
            .Difficulty = challenge.GetLaunchedDifficulty(),
            .LevelId = opponent.Id};
}

std::optional<EntryFee> ChallengeMatchManager::GetRestartFee() const {
    return EntryFee{EntryFee::Kind::Tickets, QuickChallenge::TicketCost};
}

void ChallengeMatchManager::SetUpMatch() {
    const QuickChallenge& challenge = *Find<QuickChallenge>();
    HexMapCreator& board = *Find<HexMapCreator>();
    // The map comes first, because the spawn tiles below are taken from it.
    board.CreateMap(GameMaps::Get().GetRandomPvPMapName());

    EntitySpawner& spawner = *Find<EntitySpawner>();
    spawner.SpawnPlayerEntity(EntityTemplates::Instance().Get("hero"), *board.GetSpawnHex(0, false),
                              GameConfigurations::Team1Id);
    // Corner 0 belongs to the hero, so the enemies start at 1: two enemies take corners 1 and 2.
    // The map needs a spawn tile for each of them.
    for (int corner = 1; corner <= QuickChallenge::GetEnemiesCount(challenge.GetLaunchedDifficulty()); ++corner) {
        spawner.SpawnEntity(*challenge.GetLaunchedOpponent().Fighter, GameConfigurations::Team2Id,
                            *board.GetSpawnHex(corner, false));
    }
    // Comes last, so that the match starts with all fighters on the board.
    Find<SingleplayerMatchState>()->StartMatch();
}

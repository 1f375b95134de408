/*
 * Finds a fighter's side by a chain of checks in which the first match decides, so the players of
 * this device are settled before any teams are compared.
 */
#include "entities/figure/Sides.h"

#include "contract/GameConfigurations.h"
#include "entities/contracts/IEntity.h"
#include "match/referee/MatchState.h"

TargetType SideOf(const IEntity& entity) {
    if (entity.IsPlayer() && entity.IsMine())
        return entity.IsMainPlayer() ? TargetType::Self : TargetType::Ally;
    if (MatchState::IsMultiplayer())
        return entity.IsMine() ? TargetType::Ally : TargetType::Enemy;
    if (const Ref<IEntity> mine = Find<MatchState>()->GetMyAlivePlayerEntity())
        return entity.GetTargetType(mine->GetTeamID());
    // Offline with no living hero to compare with, other players count as enemies, and the rest
    // are judged from team 1.
    return entity.IsPlayer() ? TargetType::Enemy : entity.GetTargetType(GameConfigurations::Team1Id);
}

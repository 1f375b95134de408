/*
 * Adds a second way to lose to the single-player rules: when those leave the match open, a team
 * mission still ends as lost once no ally is left.
 */
#include "match/adventure/AdventureMatchState.h"

#include "entities/contracts/IEntity.h"
#include "match/flow/MatchManager.h"
#include "skills/SkillEnums.h"

bool AdventureMatchState::AreOresEnabled() const {
    return !MatchManager::DescribeCurrent().IsTutorial;
}

bool AdventureMatchState::CheckMatchEnded() {
    if (SingleplayerMatchState::CheckMatchEnded())
        return true;
    if (!MatchManager::DescribeCurrent().IsTeam || IsCoopAllyAlive())
        return false;
    EndMatch(MatchResult::Lose);
    return true;
}

// Only an ally that must be killed and is no player counts, so other friendly units do not keep a
// team mission going.
bool AdventureMatchState::IsCoopAllyAlive() const {
    const Ref<IEntity> me = GetMyAlivePlayerEntity();
    return std::ranges::any_of(GetAliveEntities(), [&](const Ref<IEntity>& entity) {
        return entity->GetTargetType(*me) == TargetType::Ally && entity->MustKill() && !entity->IsPlayer();
    });
}

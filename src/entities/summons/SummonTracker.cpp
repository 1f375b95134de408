/*
 * Keeps the list of living summons in step with match events: from the match's start, spawns
 * append entries, heroes aside, and deaths erase them by entity id. Queries walk the list and pass
 * over null entities. Killing only asks the entity's hitpoints to take it out of the match; the
 * entry itself goes through UnRegisterSummon.
 */
#include "entities/summons/SummonTracker.h"

#include "engine/core/Log.h"
#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityHitpoints.h"
#include "entities/spawning/EntitySpawner.h"
#include "match/referee/MatchState.h"

void SummonTracker::OnCreate() {
    const Ref<MatchState> match = Find<MatchState>();
    match->OnEntityDied.Subscribe(this, &SummonTracker::UnRegisterSummon);
    // The spawner is looked up only when the match starts, so summons spawned before that event
    // are not listed.
    match->OnMatchStarted.Subscribe(
        this, [this] { Find<EntitySpawner>()->OnSummonSpawned.Subscribe(this, &SummonTracker::RegisterSummon); });
}

void SummonTracker::RegisterSummon(int skillId, int summonerId, IEntity& entity) {
    // Both must hold: a player that controls no pets, or a pet controller that is no player, is
    // still listed.
    const bool isHero = entity.IsPlayer() && entity.IsPetController();
    if (isHero)
        return;
    // The summoner comes first here but second in the parameters; both are ints, so a swap would
    // compile.
    m_AliveSummons.push_back({summonerId, skillId, &entity});
    Log::Info("[SummonTracker] RegisterSummon: (id: {}) (Alive Summons: {})", entity.GetId(), m_AliveSummons.size());
}

void SummonTracker::UnRegisterSummon(int entityId) {
    const SummonData* found = GetSummonData(entityId);
    if (!found)
        return;
    // The pointer leads into the vector's own storage, so its distance from data() is the index:
    // the third entry gives 2.
    m_AliveSummons.erase(m_AliveSummons.begin() + (found - m_AliveSummons.data()));
    Log::Info("[SummonTracker] UnRegisterSummon: (id: {}) (Alive Summons: {})", entityId, m_AliveSummons.size());
}

std::vector<Ref<IEntity>> SummonTracker::GetAliveSummons(int skillId, int summonerId) const {
    std::vector<Ref<IEntity>> summons;
    for (const SummonData& summon : m_AliveSummons) {
        if (summon.SkillId == skillId && summon.SummonerId == summonerId && summon.SummonedEntity)
            summons.push_back(summon.SummonedEntity);
    }
    return summons;
}

std::vector<Ref<IEntity>> SummonTracker::GetAliveSummons(int summonerId) const {
    std::vector<Ref<IEntity>> summons;
    for (const SummonData& summon : m_AliveSummons) {
        if (summon.SummonerId == summonerId && summon.SummonedEntity)
            summons.push_back(summon.SummonedEntity);
    }
    return summons;
}

// The result points into the list, so it must not be kept past a later registration or removal.
const SummonData* SummonTracker::GetSummonData(int entityId) const {
    for (const SummonData& summon : m_AliveSummons) {
        if (!summon.SummonedEntity)
            Log::Warning("[SummonTracker] GetSummonData: entity null: {}", entityId);
        else if (summon.SummonedEntity->GetId() == entityId)
            return &summon;
    }
    return nullptr;
}

bool SummonTracker::HasEntity(const IEntity& entity) const {
    for (const SummonData& summon : m_AliveSummons) {
        if (!summon.SummonedEntity)
            Log::Warning("[SummonTracker] HasEntity: Alive summons list has a null entity, delete? {}",
                         summon.SummonerId);
        else if (summon.SummonedEntity.Get() == &entity)
            return true;
    }
    return false;
}

void SummonTracker::KillSummon(Ref<IEntity> entity, bool silent) {
    if (!entity) {
        Log::Warning("[SummonTracker] KillSummon: entity is null");
        return;
    }
    Log::Info("[SummonTracker] KillSummon (Id: {})", entity->GetId());
    if (HasEntity(*entity))
        entity->GetHitpoints()->RemoveFromMatch(silent, false);
    else
        Log::Warning("[SummonTracker] KillSummon: Summon not found");
}

void SummonTracker::KillAllSummons() {
    // Loops over a copy, because a removal that reports its death at once would erase from the
    // list being walked.
    for (const SummonData& summon : std::vector(m_AliveSummons)) {
        if (summon.SummonedEntity)
            summon.SummonedEntity->GetHitpoints()->RemoveFromMatch(true, false);
    }
}

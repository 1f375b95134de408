/*
 * Carries out hits, heals and status changes on fighters, and translates between fighters and the
 * string ids that a cast keeps for its targets. DoDamage and ChangeHP both end in IncreaseHP, with
 * damage as a negative amount. GetAliveIds produces ids, and FindTarget later turns an id back
 * into a scene object. Nothing is stored here: living fighters come from MatchState and tiles from
 * HexMapCreator, looked up at each call.
 */
#include "skills/launch/SkillActions.h"

#include "board/view/HexMapCreator.h"
#include "engine/core/Random.h"
#include "engine/text/Text.h"
#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityHitpoints.h"
#include "entities/contracts/IEntityStatuses.h"
#include "match/referee/MatchState.h"
#include "skills/ScriptableSkill.h"

namespace SkillActions {

void DoDamage(const SkillLaunch& launch, DamageType type, int damage, FollowUp followUp, bool piercing) {
    const Ref<IEntityHitpoints> hitpoints = launch.Target ? launch.Target->Get<IEntityHitpoints>() : nullptr;
    if (!hitpoints)
        return;
    IEntity& caster = *launch.CasterEntity();
    Callback<int> report;
    if (followUp) {
        // The hit points are noted before the hit, because the report brings only what is left.
        // From 30, a report of 30 means not updated, 12 means updated, and 0 means dead and
        // updated.
        report = {&caster, [followUp = std::move(followUp), previous = hitpoints->GetCurrent()](int left) {
                      followUp({.IsDead = left <= 0, .IsUpdated = left != previous});
                  }};
    }
    hitpoints->IncreaseHP({.Amount = -damage,
                           .OnTurnId = caster.GetId(),
                           .DamageType = type,
                           .IsCritical = launch.IsCritical,
                           .IsPiercing = piercing},
                          std::move(report));
}

void ChangeHP(IEntity& target, int amount, const IEntity& source, bool isCritical) {
    target.GetHitpoints()->IncreaseHP(
        {.Amount = amount, .OnTurnId = source.GetId(), .DamageType = DamageType::Neutral, .IsCritical = isCritical});
}

float GetHPFraction(const IEntity& entity) {
    const IEntityHitpoints& hitpoints = *entity.GetHitpoints();
    // Both numbers become floats first; as integers, 30 / 40 would give 0.
    return static_cast<float>(hitpoints.GetCurrent()) / static_cast<float>(hitpoints.GetMax());
}

void ChangeStatuses(IEntity& target, const std::vector<StatusType>& added, const std::vector<StatusType>& removed) {
    // An empty list makes no call, so a change in one direction leaves the other alone.
    if (!added.empty())
        target.GetStatuses()->Apply(added);
    if (!removed.empty())
        target.GetStatuses()->RemoveStacks(removed);
}

void TransferRandomStatus(IEntity& from, IEntity& to) {
    // Pick needs something to choose from, so a fighter without statuses ends the transfer here.
    if (!HasAnyStatus(&from))
        return;
    const StatusData& status = Dice().Pick(from.GetStatuses()->GetStatusesData());
    // The list is made before the removal, which changes the data that `status` was picked from.
    // The same list is then given to the other fighter.
    const std::vector<StatusType> stacks = StatusData::ConvertToList(status.StatusType, status.GetStacks());
    from.GetStatuses()->RemoveStacks(stacks);
    to.GetStatuses()->Apply(stacks);
}

bool HasAnyStatus(const IEntity* entity) {
    return entity && !entity->GetStatuses()->GetStatusesData().empty();
}

std::vector<std::string> GetAliveIds(const std::function<bool(const IEntity&)>& isWanted) {
    std::vector<std::string> ids;
    for (const Ref<IEntity>& entity : Find<MatchState>()->GetAliveEntities()) {
        // An empty function means no filter; calling it would throw.
        if (!isWanted || isWanted(*entity))
            ids.push_back(std::to_string(entity->GetId()));
    }
    return ids;
}

std::vector<std::string> GetAliveIdsExcept(const SceneObject& excluded) {
    // Compares addresses of scene objects. If `excluded` belongs to no living fighter, nobody is
    // left out.
    return GetAliveIds([&](const IEntity& entity) { return &entity.Object() != &excluded; });
}

Ref<IEntity> FindEntity(const std::string& targetId) {
    // An id that is no number, such as the hex id of an object tile among the affected ids, is nobody's. It is not
    // read as 0: that is the id of the first fighter to join.
    const std::optional<int> id = Text::ParseInt(targetId);
    const Ref<IEntity> entity = id ? Find<MatchState>()->GetEntity(*id) : nullptr;
    // A fighter may have died since its id was collected, for example from an earlier hit of the
    // same cast.
    return entity && entity->IsAlive() ? entity : nullptr;
}

Ref<SceneObject> FindTarget(const ScriptableSkill& skill, const std::string& targetId) {
    // The kind of skill decides how the id is read: as a hex id for a tile skill, otherwise as a
    // fighter's number.
    if (skill.IsTileSkill()) {
        const HexMapCreator& board = *Find<HexMapCreator>();
        return board.GetHexGO(board.GetHex(targetId));
    }
    const Ref<IEntity> entity = FindEntity(targetId);
    return entity ? &entity->Object() : nullptr;
}

} // namespace SkillActions

/*
 * Resolves the objects of a launch to entities and hexes, passing null along when a reference is
 * empty.
 */
#include "skills/SkillLaunch.h"

#include "board/view/HexComponent.h"
#include "entities/contracts/IEntity.h"

Ref<IEntity> SkillLaunch::CasterEntity() const {
    return Caster ? Caster->Get<IEntity>() : nullptr;
}

Ref<IEntity> SkillLaunch::TargetEntity() const {
    return Target ? Target->Get<IEntity>() : nullptr;
}

Hex* SkillLaunch::TargetHex() const {
    return Target ? HexOf(*Target) : nullptr;
}

// An entity's own answer is final: if it stands on no hex the result is null, and no tile is
// looked for among its parents.
Hex* HexOf(const SceneObject& target) {
    if (const Ref<IEntity> entity = target.Get<IEntity>())
        return entity->GetHex();
    const Ref<HexComponent> tile = target.GetInParent<HexComponent>();
    return tile ? &tile->GetHex() : nullptr;
}

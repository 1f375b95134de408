#include "entities/contracts/IEntity.h"

#include "entities/contracts/IEntityHitpoints.h"
#include "entities/contracts/IEntityMovement.h"
#include "entities/contracts/IEntityStats.h"
#include "entities/contracts/IEntityStatuses.h"
#include "entities/figure/EntityFigure.h"
#include "skills/launch/ISkillLauncher.h"

Ref<IEntityMovement> IEntity::GetMovement() const {
    return Get<IEntityMovement>();
}

Ref<ISkillLauncher> IEntity::GetLauncher() const {
    return Get<ISkillLauncher>();
}

Ref<IEntityStats> IEntity::GetStats() const {
    return Get<IEntityStats>();
}

Ref<IEntityHitpoints> IEntity::GetHitpoints() const {
    return Get<IEntityHitpoints>();
}

Ref<IEntityStatuses> IEntity::GetStatuses() const {
    return Get<IEntityStatuses>();
}

Ref<EntityFigure> IEntity::GetFigure() const {
    return Get<EntityFigure>();
}

std::string IEntity::GetHeadSprite() const {
    return GetFigure()->GetPortrait();
}

// Online summons too take the figure's top. A figure is one picture, with no head part of its own: the head part's
// point would be the picture's own point at the feet, so the bars and bubbles of every online summon would sit on its
// feet (a plainly wrong result).
Vec2 IEntity::GetHighestPosition() const {
    return Object().Position() + Vec2{0, GetFigure()->GetHeight()};
}

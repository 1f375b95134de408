/*
 * Reads one kind of fighter from content, checks it, and later builds scene objects from it. An
 * empty Look.Sprite marks a fighter whose picture is composed from the barber's base visuals and
 * its static equipment. The constructor fills the fields once, and the const methods then only
 * read them.
 */
#include "entities/spawning/EntityTemplate.h"

#include "engine/content/Content.h"
#include "entities/equipment/EntityEquipment.h"
#include "entities/equipment/HeroSprite.h"
#include "entities/figure/EntityFigure.h"
#include "entities/hitpoints/EntityHitpoints.h"
#include "entities/movement/EntityMovement.h"
#include "entities/stats/EntityStats.h"
#include "entities/statuses/EntityStatuses.h"
#include "hero/barber/Barber.h"
#include "hud/inspection/EntityDataWorldUI.h"
#include "hud/texts/WorldActionUI.h"
#include "items/model/WearableCatalog.h"
#include "skills/launch/SkillLauncher.h"

EntityTemplate::EntityTemplate(const ContentNode& node) : Id(node.Get<std::string>("Id")), Look(node) {
    node.Read("MaxHP", MaxHP);
    node.Read("Stats", BaseStats);
    node.Read("IsImmune", IsImmune);
    // One is the lowest value accepted; 0 or a negative number is reported against the MaxHP
    // field.
    if (MaxHP < 1)
        node["MaxHP"].Fail("a fighter needs at least one hit point");
    for (const ContentNode& id : node.Items("StaticEquipment")) {
        // The lookup result is stored first and tested afterwards, so an unknown wearable is
        // reported at its own list entry.
        StaticEquipment.push_back(Content::Catalog<WearableCatalog>().Find(id.As<int>()));
        if (!StaticEquipment.back())
            id.Fail("there is no such wearable");
    }
}

void EntityTemplate::Assemble(SceneObject& object) const {
    AddParts(object);
    object.Add<EntityFigure>(Look);
    AddEntity(object);
    object.Add<EntityDataWorldUI>();
    object.Add<WorldActionUI>();
}

void EntityTemplate::AddParts(SceneObject& object) const {
    // At the start of a turn they act in this order: statuses tick before the tile has its effect.
    object.Add<SkillLauncher>();
    object.Add<EntityStatuses>(IsImmune);
    object.Add<EntityStats>(BaseStats);
    object.Add<EntityHitpoints>(MaxHP);
    object.Add<EntityMovement>();
    // A fighter with a sprite and no static equipment gets no EntityEquipment, so code that asks
    // for it must expect null, as EntityStats::GetGearScore does.
    if (Look.Sprite.empty() || !StaticEquipment.empty())
        object.Add<EntityEquipment>();
}

std::string EntityTemplate::GetSprite() const {
    return Look.Sprite.empty() ? HeroSprite::Compose(Barber::GetBaseVisuals(), StaticEquipment) : Look.Sprite;
}

std::string EntityTemplate::GetHeadSprite() const {
    // A sprite named "wolf" has its head under "wolf@portrait".
    return Look.Sprite.empty() ? HeroSprite::Portrait(Barber::GetBaseVisuals(), StaticEquipment)
                               : Look.Sprite + "@portrait";
}

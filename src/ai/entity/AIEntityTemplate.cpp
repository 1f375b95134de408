/*
 * Reads a computer's fighter from content and equips an object with the entity and the personality
 * that plays it.
 */
#include "ai/entity/AIEntityTemplate.h"

#include "ai/entity/AIEntity.h"
#include "engine/content/Content.h"
#include "entities/spawning/EntityTemplates.h"
#include "skills/SkillCatalog.h"
#include "skills/tiles/HexSkill.h"

AIEntityTemplate::AIEntityTemplate(const ContentNode& node)
    : EntityTemplate(node), Name(node.Get<std::string>("Name")) {
    node.Read("AP", MaxAP);
    node.Read("MP", MaxMP);
    node.Read("Type", Type);
    if (node.Has("League"))
        League = node.Get<::League>("League");
    node.Read("MinElo", MinElo);
    node.Read("Skills", Skills);
    node.Read("Info", InfoString);
    node.Read("Speeches", Speeches);
    if (node.Has("AntiBlockSkill")) {
        // `As` gives null for a skill of another kind. The check sits inside `Has` because null is
        // a valid value when the field is absent.
        AntiBlockSkill = SkillCatalog::Read(node["AntiBlockSkill"]).As<HexSkill>();
        if (!AntiBlockSkill)
            node["AntiBlockSkill"].Fail("must be a skill that changes tiles");
    }
}

const AIEntityTemplate& AIEntityTemplate::Read(const ContentNode& id) {
    // The catalog hands out the base type, so the cast tests whether the id names a fighter of
    // this kind.
    const auto* fighter = dynamic_cast<const AIEntityTemplate*>(&EntityTemplates::Read(id));
    if (!fighter)
        id.Fail("must be a fighter that the computer plays");
    return *fighter;
}

void AIEntityTemplate::AddEntity(SceneObject& object) const {
    // The entity goes first, because the controller looks up the `IEntity` on its own object in
    // `OnCreate`.
    object.Add<AIEntity>(*this);
    AddPersonality(object);
}

/*
 * Reads a match's extras from content and checks them while loading, so that mistakes in the file
 * show up there and not in the middle of a match. The whole set is reached through `Instance`, and
 * fighters and skills are kept as pointers to their templates.
 */
#include "match/flow/MatchSettings.h"

#include "engine/content/Content.h"
#include "entities/spawning/EntityTemplates.h"
#include "skills/SkillCatalog.h"

MatchCollectableData::MatchCollectableData(const ContentNode& node)
    : Type(node.Get<MatchCollectableType>("Type")),
      Sprite(node["Sprite"].Sprite()),
      Ramp(node.Get<std::string>("Ramp")) {
    // The other types leave `Skill` null, so it may be followed only for a `Skill` pick-up.
    if (Type != MatchCollectableType::Skill)
        return;
    Skill = &SkillCatalog::Read(node["Skill"]);
    if (!Skill->HasCastableTarget(TargetType::Self))
        node["Skill"].Fail("must be a skill that can be cast on oneself");
}

SeasonalEntity::SeasonalEntity(const ContentNode& node)
    : SeasonalId(node.Get<int>("SeasonalId")),
      Fighter(&EntityTemplates::Read(node["Fighter"])),
      CurrencyPerHit(node.Get("CurrencyPerHit", 1.0f)),
      Chance(node.Get<float>("Chance")) {}

MatchSettings::MatchSettings() {
    const ContentNode file = Content::Load("match/extras.json");
    Collectables = file.Get<std::vector<MatchCollectableData>>("Collectables");
    // Every spawned pick-up is drawn from this list, and an empty one would leave nothing to draw.
    if (Collectables.empty())
        file["Collectables"].Fail("must list at least one kind");
    TreasureGoblin = &EntityTemplates::Read(file["TreasureGoblin"]["Fighter"]);
    TreasureGoblinChance = file["TreasureGoblin"].Get<float>("Chance");
    SeasonEntities = file.Get<std::vector<SeasonalEntity>>("SeasonEntities");
    // Comes last, because a field counts as unread until the lines above have asked for it.
    file.RejectUnreadFields();
}

const MatchSettings& MatchSettings::Instance() {
    return Content::Catalog<MatchSettings>();
}

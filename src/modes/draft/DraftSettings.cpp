/*
 * Builds the draft's settings from its content file, turning the map, hero and skill entries into
 * checked names and catalogue pointers, and shares them through the content catalogue.
 */
#include "modes/draft/DraftSettings.h"

#include "board/layouts/MapData.h"
#include "engine/content/Content.h"
#include "entities/spawning/EntityTemplates.h"
#include "modes/launch/LayoutPlaces.h"
#include "skills/SkillCatalog.h"

DraftSettings::DraftSettings() {
    const ContentNode file = Content::Load("modes/draft.json");
    MapName = LayoutPlaces::FindLayout(file["MapName"], file.Get<std::string>("MapName")).Name;
    Hero = &EntityTemplates::Read(file["Hero"]);
    ReshapeSkill = &SkillCatalog::Read(file["ReshapeSkill"]);
    Enemies = file.Get<EnemyPool>("Enemies");
    // Has to stay after the last read, or fields still waiting to be read would be rejected.
    file.RejectUnreadFields();
}

const DraftSettings& DraftSettings::Get() {
    return Content::Catalog<DraftSettings>();
}

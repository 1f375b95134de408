/*
 * Builds the scenarios of the introduction from their content file. The constructors nest as the
 * data does, from script to scenario to fighters and tasks, and the map layout is found before the
 * fighters because their spawn tiles are read against it.
 */
#include "tutorial/introduction/TutorialScript.h"

#include "board/layouts/MapData.h"
#include "engine/content/Content.h"
#include "engine/core/Enum.h"
#include "entities/spawning/EntityTemplates.h"
#include "modes/launch/LayoutPlaces.h"
#include "skills/SkillCatalog.h"

TutorialTaskData::TutorialTaskData(const ContentNode& node)
    : Kind(node.Get<TutorialTaskKind>("Kind")), Description(node.Get<std::string>("Description", "")) {
    using enum TutorialTaskKind;
    // Only the fields that the kind uses are read, so Skill stays unset for a Move or an EndTurn.
    if (Kind == ActivateSkill || Kind == DeactivateSkill || Kind == SkillCast)
        Skill = &SkillCatalog::Read(node["Skill"]);
    if (Kind == SkillCast || Kind == Move)
        HexID = node.Get<std::string>("Hex");
    if (Kind == EndTurn)
        node.Read("IsAutomatic", IsAutomatic);
}

// A Move task, for example, is called "MoveTask".
std::string TutorialTaskData::GetName() const {
    return EnumName(Kind) + "Task";
}

TutorialScenarioEntity::TutorialScenarioEntity(const ContentNode& node, const MapData& layout)
    : Fighter(&EntityTemplates::Read(node["Fighter"])), SpawnHexID(LayoutPlaces::ReadSpawnHex(node["Hex"], layout)) {}

// Looks the layout up once and passes it on, so the player and the enemies are placed on the same
// one.
TutorialScenarioData::TutorialScenarioData(const ContentNode& node)
    : TutorialScenarioData(node, LayoutPlaces::FindLayout(node["Map"], node.Get<std::string>("Map"))) {}

TutorialScenarioData::TutorialScenarioData(const ContentNode& node, const MapData& layout)
    : MapName(layout.Name),
      Player(node["Player"], layout),
      PlayerBaseStats(node.Get<ObscuredStats>("PlayerStats", {})),
      Tasks(node.Get<std::vector<TutorialTaskData>>("Tasks")) {
    for (const ContentNode& enemy : node["Enemies"].Items())
        Entities.emplace_back(enemy, layout);
}

TutorialScript::TutorialScript() {
    const ContentNode file = Content::Load("tutorial/introduction.json");
    file.Read("Scenarios", Scenarios);
    // TutorialManager falls back to index 0, which must therefore exist.
    if (Scenarios.empty())
        file.Fail("needs a scenario");
    file.RejectUnreadFields();
}

const TutorialScript& TutorialScript::Get() {
    return Content::Catalog<TutorialScript>();
}

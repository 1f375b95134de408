#include "tutorial/introduction/TutorialScript.h"

#include "engine/content/Content.h"
#include "entities/spawning/EntityTemplates.h"
#include "skills/SkillCatalog.h"

TutorialTaskData::TutorialTaskData(const ContentNode& node)
    : Kind(node.Get<TutorialTaskKind>("Kind")), Description(node.Get<std::string>("Description", "")) {
    using enum TutorialTaskKind;
    if (Kind == ActivateSkill || Kind == DeactivateSkill || Kind == SkillCast)
        Skill = &SkillCatalog::Read(node["Skill"]);
    if (Kind == SkillCast || Kind == Move)
        HexID = node.Get<std::string>("Hex");
    if (Kind == EndTurn)
        node.Read("IsAutomatic", IsAutomatic);
}

TutorialScenarioEntity::TutorialScenarioEntity(const ContentNode& node)
    : Fighter(&EntityTemplates::Read(node["Fighter"])), SpawnHexID(node.Get<std::string>("Hex")) {}

TutorialScenarioData::TutorialScenarioData(const ContentNode& node)
    : MapName(node.Get<std::string>("Map")),
      Player(node["Player"]),
      PlayerBaseStats(node.Get<ObscuredStats>("PlayerStats", {})),
      Entities(node.Get<std::vector<TutorialScenarioEntity>>("Enemies")),
      Tasks(node.Get<std::vector<TutorialTaskData>>("Tasks")) {}

TutorialScript::TutorialScript() {
    const ContentNode file = Content::Load("tutorial/introduction.json");
    file.Read("Scenarios", Scenarios);
    if (Scenarios.empty())
        file.Fail("needs a scenario");
    file.RejectUnreadFields();
}

const TutorialScript& TutorialScript::Get() {
    return Content::Catalog<TutorialScript>();
}

#pragma once

#include "ai/control/AISkillData.h"
#include "contract/League.h"
#include "entities/contracts/IEntity.h"
#include "entities/spawning/EntityTemplate.h"

/// A fighter that the computer plays; content/fighters/enemies/README.md describes the fields.
/// It is in the catalog `EntityTemplates`, and its "Class" names its personality.
class AIEntityTemplate : public EntityTemplate {
public:
    std::string Name;
    int MaxAP = 100;
    int MaxMP = 2;
    EntityType Type = EntityType::Basic;
    /// The league in which it stands in for a player, if any, and its lowest rating there.
    std::optional<::League> League;
    int MinElo = 0;
    AISkillList Skills;
    /// May be null.
    const ScriptableSkill* AntiBlockSkill = nullptr;
    std::string InfoString;
    std::vector<SpeechData> Speeches;

    explicit AIEntityTemplate(const ContentNode& node);

    /// Reads a text that must be the id of a fighter that the computer plays.
    static const AIEntityTemplate& Read(const ContentNode& id);

    std::string GetName() const override { return Name; }
    /// The `AIController` that plays its turns.
    virtual void AddPersonality(SceneObject& object) const = 0;

protected:
    void AddEntity(SceneObject& object) const override;
};

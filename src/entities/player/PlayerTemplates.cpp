#include "ai/control/AIControllerPlayer.h"
#include "contract/GameConfigurations.h"
#include "engine/content/Content.h"
#include "entities/orbs/EntityEquipmentOrbs.h"
#include "entities/pet/EntityPet.h"
#include "entities/player/PlayerEntityCompanion.h"
#include "entities/spawning/EntityTemplates.h"
#include "skills/SkillCatalog.h"

namespace {

/// A fighter of the player's that has AP and MP of its own, and stands for the player in the scene.
class PlayerTemplate : public EntityTemplate {
public:
    explicit PlayerTemplate(const ContentNode& node)
        : EntityTemplate(node),
          m_AP(node.Get("AP", GameConfigurations::PlayerBaseAP)),
          m_MP(node.Get("MP", GameConfigurations::PlayerBaseMP)) {}

    std::string ObjectName() const override { return "PlayerObject"; }

protected:
    int m_AP;
    int m_MP;
};

/// A hero who brings the player's orbs and pet.
template <typename Hero>
class HeroTemplate : public PlayerTemplate {
public:
    using PlayerTemplate::PlayerTemplate;

private:
    void AddEntity(SceneObject& object) const override {
        object.Add<Hero>(*this, m_AP, m_MP);
        object.Add<EntityPet>();
        object.Add<EntityEquipmentOrbs>();
        object.Add<AIControllerPlayer>();
    }
};

/// A hero whose skills are part of the template.
class SkilledTemplate : public PlayerTemplate {
public:
    explicit SkilledTemplate(const ContentNode& node) : PlayerTemplate(node) {
        node.Read("Name", m_Name);
        for (const ContentNode& id : node.Items("Skills"))
            m_Skills.push_back(&SkillCatalog::Read(id));
    }

private:
    void AddEntity(SceneObject& object) const override {
        object.Add<PlayerEntitySkilled>(*this, m_AP, m_MP, m_Skills, m_Name);
        object.Add<AIControllerPlayer>();
    }

    std::vector<const ScriptableSkill*> m_Skills;
    std::string m_Name;
};

/// The body of a companion, which has only the hit points that its companion's stats give it.
class CompanionTemplate : public EntityTemplate {
public:
    explicit CompanionTemplate(const ContentNode& node) : EntityTemplate(node) {
        if (node.Has("MaxHP"))
            node["MaxHP"].Fail("a companion has the hit points of its level, and no others");
        MaxHP = 0;
    }

private:
    void AddEntity(SceneObject& object) const override {
        object.Add<PlayerEntityCompanion>(*this);
        object.Add<AIControllerPlayer>();
    }
};

template <typename Template>
std::unique_ptr<const EntityTemplate> Read(const ContentNode& node) {
    return std::make_unique<Template>(node);
}

const EntityClassRegistration kClasses[] = {
    {"PlayerEntity", Read<HeroTemplate<PlayerEntity>>},
    {"PlayerEntityDraft", Read<HeroTemplate<PlayerEntityDraft>>},
    {"PlayerEntitySkilled", Read<SkilledTemplate>},
    {"PlayerEntityCompanion", Read<CompanionTemplate>},
};

} // namespace

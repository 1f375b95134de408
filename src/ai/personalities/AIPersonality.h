#pragma once

#include "ai/control/AIController.h"
#include "ai/entity/AIEntityTemplate.h"
#include "entities/spawning/EntityTemplates.h"

/// The controller of an `AIEntity`. A subclass that needs fields of its own hides `Traits` with a struct that reads
/// them from the fighter's content.
class AIPersonality : public AIController {
public:
    /// No fields.
    struct Traits {
        explicit Traits(const ContentNode&) {}
    };

    AIPersonality(const AIEntityTemplate& fighter, const Traits&) : m_Fighter(fighter) {}

protected:
    explicit AIPersonality(const AIEntityTemplate& fighter) : m_Fighter(fighter) {}

    const AIEntityTemplate& m_Fighter;
};

/// Declared at namespace scope to let fighters name `Personality` as their "Class".
template <typename Personality>
class PersonalityRegistration : EntityClassRegistration {
public:
    explicit PersonalityRegistration(std::string name)
        : EntityClassRegistration(std::move(name),
                                  [](const ContentNode& node) { return std::make_unique<const Template>(node); }) {}

private:
    /// A fighter with this personality.
    class Template : public AIEntityTemplate {
    public:
        explicit Template(const ContentNode& node) : AIEntityTemplate(node), m_Traits(node) {}

    private:
        void AddPersonality(SceneObject& object) const override { object.Add<Personality>(*this, m_Traits); }

        typename Personality::Traits m_Traits;
    };
};

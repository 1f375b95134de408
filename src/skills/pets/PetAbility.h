#pragma once

#include <map>
#include <memory>
#include <string>

class ContentNode;
class IEntity;
class ScriptableSkill;

/// When a pet tries its ability.
enum class CastSitutation { MatchStart, TurnStart };

/// What a pet does for its owner in a match, more often with each generation.
class PetAbility {
public:
    virtual ~PetAbility() = default;

    /// Tries the ability once; true when it was cast.
    virtual bool TryLaunch(IEntity* caster, int generation, float castChanceIncrease) const = 0;
    virtual CastSitutation GetSituation() const = 0;
    virtual std::string GetDescription(int generation) const = 0;
    /// A pet whose chance has reached 1 is at its last generation.
    virtual float GetCastChance(int generation) const = 0;
    virtual const std::string& GetIcon() const = 0;
    virtual const ScriptableSkill& GetSkill() const = 0;
};

/// Every ability of content/pet-abilities, by its text id.
class PetAbilityCatalog {
public:
    PetAbilityCatalog();

    static const PetAbilityCatalog& Instance();
    /// The ability whose id stands at `node`; an unknown id is a fault of that file.
    static const PetAbility& Read(const ContentNode& node);

    const PetAbility* Find(const std::string& id) const;

private:
    std::map<std::string, std::unique_ptr<const PetAbility>> m_ById;
};

#pragma once

#include "skills/pets/PetAbility.h"

/// A pet ability that casts a skill on the spot where its owner stands.
class PetAbilityCastSkill : public PetAbility {
public:
    /// For each generation.
    static constexpr float CastChance = 0.02f;

    PetAbilityCastSkill(const ScriptableSkill& skill, CastSitutation situation)
        : m_Skill(skill), m_Situation(situation) {}

    bool TryLaunch(IEntity* caster, int generation, float castChanceIncrease) const override;
    CastSitutation GetSituation() const override { return m_Situation; }
    std::string GetDescription(int generation) const override;
    float GetCastChance(int generation) const override;
    const std::string& GetIcon() const override;
    const ScriptableSkill& GetSkill() const override { return m_Skill; }
    std::string GetSituationString() const;

private:
    const ScriptableSkill& m_Skill;
    CastSitutation m_Situation;
};

#pragma once

#include "skills/ScriptableSkill.h"

/// A skill that restores hit points to each affected target.
class HealSkill : public ScriptableSkill {
public:
    int HPIncrease = 0;

    explicit HealSkill(const ContentNode& node);

    /// `baseHeal` after the caster's healing stat and the critical multiplier; never negative.
    static int GetHealAmount(const IEntity& caster, bool critical, int baseHeal);
    /// Heals the launch's target by that amount, plus a `bonus` that nothing scales.
    static void Heal(const SkillLaunch& launch, int baseHeal, int bonus = 0);
    /// "Restore 20 HP", with a caster coloured against `baseHeal`.
    static std::string GetHealText(int baseHeal, const IEntity* caster);

    DetailPieces GetDetailsPieces(const IEntity* caster) const override;
    bool CanAICastSkill(const AITargetData& targetData) const override;

protected:
    void OnServerLaunch(const SkillLaunch& launch) const override;
};

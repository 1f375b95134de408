#pragma once

#include "skills/ScriptableSkill.h"
#include "skills/launch/SkillActions.h"

#include <optional>

/// A skill that hurts: one hit on each affected target, scaled by the caster.
class DamageSkill : public ScriptableSkill {
public:
    int Damage = 0;

    explicit DamageSkill(const ContentNode& node);

    bool CanHitObjects() const override { return true; }
    DamageType GetDamageType() const override;
    DetailPieces GetDetailsPieces(const IEntity* caster) const override;

protected:
    void OnServerLaunch(const SkillLaunch& launch) const override;
    float GetCameraShake() const override;

    /// The pieces that follow the damage in the usual description.
    virtual DetailPieces GetExtraPieces(const IEntity*) const { return {}; }
    /// "Deal 20 damage" with no mention of an area.
    std::string GetPlainDamageText(const IEntity* caster) const;

    /// A base damage as this launch deals it.
    int Calculate(const SkillLaunch& launch, int baseDamage) const;
    int Calculate(const SkillLaunch& launch) const { return Calculate(launch, Damage); }
    /// The same for `Damage`, times `factor` and truncated.
    int CalculateScaled(const SkillLaunch& launch, float factor) const;
    /// One hit of `damage`, which is final but for the target's resistance.
    void Hit(const SkillLaunch& launch, int damage, SkillActions::FollowUp followUp = {}) const;

    static bool TargetHas(const SkillLaunch& launch, StatusType status);
    static std::string IfTargetHas(StatusType status);
    /// A share of the maximum HP: in hit points for a caster, else in per cent.
    static std::string GetHPLimitText(float fraction, const IEntity* caster);

    /// For the classes whose damage type is a field, and does not follow from the main type.
    std::optional<DamageType> m_DamageType;
};

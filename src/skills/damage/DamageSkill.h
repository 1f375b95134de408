#pragma once

#include "skills/ScriptableSkill.h"

#include <functional>

struct HpUpdateResult;

/// A skill that hurts: one hit on each affected target, scaled by the caster.
class DamageSkill : public ScriptableSkill {
public:
    int Damage = 0;

    explicit DamageSkill(const ContentNode& node);

    bool CanHitObjects() const override { return true; }
    DetailPieces GetDetailsPieces(const IEntity* caster) const override;

protected:
    /// Runs when the hit has been applied: at once in single player, online when it has come back from the room.
    using FollowUp = std::function<void(const HpUpdateResult&)>;

    void OnServerLaunch(const SkillLaunch& launch) const override;
    float GetCameraShake() const override;

    /// `baseDamage` as this launch deals it.
    int Calculate(const SkillLaunch& launch, int baseDamage) const;
    /// One hit of `damage`, which is final but for the target's resistance.
    void Hit(const SkillLaunch& launch, int damage, FollowUp followUp = {}) const;

    /// The usual pieces, and then `extras`.
    DetailPieces Describe(const IEntity* caster, const DetailPieces& extras) const;
    /// "Deal 20 damage" with no mention of an area.
    std::string GetPlainDamageText(const IEntity* caster) const;
};

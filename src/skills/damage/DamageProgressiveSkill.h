#pragma once

#include "skills/damage/DamageSkill.h"

/// Hits harder with each target that its caster has hit with it in this match.
class DamageProgressiveSkill : public DamageSkill {
public:
    explicit DamageProgressiveSkill(const ContentNode& node);

    DetailPieces GetDetailsPieces(const IEntity* caster) const override;

private:
    void OnServerLaunch(const SkillLaunch& launch) const override;
    int GetCurrentBaseDamage(const IEntity& caster) const;

    int m_Progress;
    int m_MaxProgress;
};

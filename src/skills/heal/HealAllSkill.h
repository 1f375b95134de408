/*
 * Declares a heal that picks its own targets and ignores the object that was aimed at.
 */
#pragma once

#include "skills/heal/HealSkill.h"

/// Heals everybody, friend and foe.
class HealAllSkill : public HealSkill {
public:
    using HealSkill::HealSkill;

    std::vector<std::string> GetCustomTargetIds(const SceneObject&) const override;

    DetailPieces GetDetailsPieces(const IEntity* caster) const override;
};

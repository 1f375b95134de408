/*
 * Replaces only the choice of target, so the inherited turn finds its path and walks towards an
 * ally instead of an enemy.
 */
#include "ai/personalities/AISupportive.h"

#include "board/targets/HexMapTargets.h"
#include "engine/content/Content.h"
#include "skills/SkillEnums.h"

namespace {

const PersonalityRegistration<AISupportive> kSupportive("AISupportive");

} // namespace

AISupportive::Traits::Traits(const ContentNode& node)
    : SupportType(node.Get("SupportType", TargetEntityState::HighestHPLoss)) {}

Ref<IEntity> AISupportive::ChooseTarget() const {
    // One `SupportType` ranks both sides: if no ally is found, the enemy is picked by the same
    // measure.
    const Ref<IEntity> ally = m_Targets->GetTargetEntityOfType(*m_Entity, TargetType::Ally, m_Traits.SupportType);
    return ally ? ally : m_Targets->GetTargetEntityOfType(*m_Entity, TargetType::Enemy, m_Traits.SupportType);
}

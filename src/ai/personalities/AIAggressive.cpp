/*
 * Clears a blocked way before attacking, so that the walk follows the refreshed path.
 */
#include "ai/personalities/AIAggressive.h"

namespace {

const PersonalityRegistration<AIAggressive> kAggressive("AIAggressive");

} // namespace

Routine AIAggressive::MyTurnRoutine() {
    co_await CastAntiBlockRoutine(m_Fighter.AntiBlockSkill);
    co_await AttackRoutine(m_Fighter.Skills);
}

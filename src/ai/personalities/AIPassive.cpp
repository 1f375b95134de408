#include "ai/personalities/AIPersonality.h"

namespace {

/// Always on the move, but stops only on the safest ground along its way.
class AIPassive : public AIPersonality {
public:
    using AIPersonality::AIPersonality;

private:
    Routine MyTurnRoutine() override {
        co_await CastAntiBlockRoutine(m_Fighter.AntiBlockSkill);
        co_await CastAllActiveRoutine(GetEarlySkills(m_Fighter.Skills));
        co_await MoveToSafestHexRoutine();
        co_await CastAllActiveRoutine(m_Fighter.Skills);
        co_await MoveToSafetyRoutine();
    }
};

const PersonalityRegistration<AIPassive> kPassive("AIPassive");

} // namespace

/*
 * Decides at the start of each turn, by whether the match has a boss, between the aggressive turn
 * and a skill cast on itself.
 */
#include "ai/personalities/AIAggressive.h"
#include "engine/content/Content.h"
#include "match/referee/MatchState.h"
#include "skills/SkillCatalog.h"

namespace {

/// Fights for a boss, and destroys itself once there is none.
class AIEntityZozaroEye : public AIAggressive {
public:
    /// "SuicideSkill"
    struct Traits {
        const ScriptableSkill& SuicideSkill;

        explicit Traits(const ContentNode& node) : SuicideSkill(SkillCatalog::Read(node["SuicideSkill"])) {}
    };

    AIEntityZozaroEye(const AIEntityTemplate& fighter, const Traits& traits)
        : AIAggressive(fighter), m_Traits(traits) {}

private:
    Routine MyTurnRoutine() override {
        // Asked once a turn, so a boss that falls during this one is noticed at the next. The cast
        // in the other branch is not waited for: `TurnRoutine` goes on to the next frame and
        // passes the turn only if the fighter still lives.
        if (m_MatchState->GetEntity(EntityType::Boss))
            co_await AIAggressive::MyTurnRoutine();
        else
            CastSkill(m_Traits.SuicideSkill, Object());
    }

    const Traits& m_Traits;
};

const PersonalityRegistration<AIEntityZozaroEye> kEye("AIEntityZozaroEye");

} // namespace

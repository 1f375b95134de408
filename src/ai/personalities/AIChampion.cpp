/*
 * Compares the fighter's hitpoints with those noted on its previous turn, and may put a recovering
 * cast before the usual aggressive turn.
 */
#include "ai/control/AIHelper.h"
#include "ai/personalities/AIAggressive.h"
#include "engine/content/Content.h"
#include "entities/contracts/IEntityHitpoints.h"
#include "skills/SkillCatalog.h"

namespace {

/// Aggressive, and recovers whenever it is wounded but has been left alone for a round.
class AIChampion : public AIAggressive {
public:
    /// "NoDamageSkill"
    struct Traits {
        const ScriptableSkill& NoDamageSkill;

        explicit Traits(const ContentNode& node) : NoDamageSkill(SkillCatalog::Read(node["NoDamageSkill"])) {}
    };

    AIChampion(const AIEntityTemplate& fighter, const Traits& traits) : AIAggressive(fighter), m_Traits(traits) {}

private:
    Routine MyTurnRoutine() override {
        const Ref<IEntityHitpoints> hitpoints = m_Entity->GetHitpoints();
        // At 80 of 100 on two turns running it recovers; at full hitpoints it does not. The note
        // starts at 0, which no living fighter matches on its first turn.
        if (hitpoints->GetCurrent() == m_HPAtLastTurn && hitpoints->GetLost() > 0) {
            CastSkill(m_Traits.NoDamageSkill, Object());
            co_await Seconds(AIHelper::SpecialCastWaitTime);
        }
        // Noted after the recovery, so that hitpoints regained by then are not taken for a change
        // next turn.
        m_HPAtLastTurn = hitpoints->GetCurrent();
        co_await AIAggressive::MyTurnRoutine();
    }

    const Traits& m_Traits;
    int m_HPAtLastTurn = 0;
};

const PersonalityRegistration<AIChampion> kChampion("AIChampion");

} // namespace

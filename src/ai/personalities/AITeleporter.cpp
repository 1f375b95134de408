/*
 * Plays two personalities that strike first and then leave by a skill instead of on foot. The
 * simpler one casts its early skills, closes in if anything is still ready, casts again and looks
 * for a distant tile. The other runs that whole turn between clearing an obstacle and laying
 * ground. The teleport and ground skills are optional in content, and a null pointer leaves out
 * the step.
 */
#include "ai/personalities/AIPersonality.h"
#include "board/state/HexMapState.h"
#include "board/targets/HexMapTargets.h"
#include "board/tiles/HexDataTypes.h"
#include "board/view/HexMapCreator.h"
#include "engine/content/Content.h"
#include "skills/SkillCatalog.h"

namespace {

constexpr int kRetreatDistance = 5;

const ScriptableSkill* OptionalSkill(const ContentNode& node, std::string_view field) {
    return node.Has(field) ? &SkillCatalog::Read(node[field]) : nullptr;
}

/// Strikes, and then teleports out of reach.
class AIEntityVuzez : public AIPersonality {
public:
    /// "TeleportSkill"
    struct Traits {
        const ScriptableSkill* TeleportSkill;

        explicit Traits(const ContentNode& node) : TeleportSkill(OptionalSkill(node, "TeleportSkill")) {}
    };

    AIEntityVuzez(const AIEntityTemplate& fighter, const Traits& traits)
        : AIPersonality(fighter), m_TeleportSkill(traits.TeleportSkill) {}

protected:
    Routine MyTurnRoutine() override {
        // Remembered before any walk, so that the teleport can refuse to bring the fighter back to
        // where it began.
        const Hex* hexAtStart = &MyHex();
        co_await CastAllActiveRoutine(GetEarlySkills(m_Fighter.Skills));
        // With nothing ready after the early casts, it skips the walk and teleports at once.
        // Otherwise its AP decides after the second round: at 100 of 100 it stays, at 70 of 100 it
        // goes on to teleport.
        if (IsAnyAvailableSkill(m_Fighter.Skills)) {
            co_await MoveToTargetRoutine();
            co_await CastAllActiveRoutine(m_Fighter.Skills);
            // It does not give up the ground that it has gained before it has struck.
            if (m_Entity->GetCurrentAP() >= m_Entity->GetMaxAP())
                co_return;
        }
        co_await TeleportRoutine(hexAtStart);
    }

private:
    Routine TeleportRoutine(const Hex* hexAtStart) {
        const std::vector<Ref<IEntity>> enemies = m_Targets->GetTargetEntities(*m_Entity, TargetType::Enemy);
        // The first enemy of the list is the one to get away from, so the list must not be empty.
        if (!m_TeleportSkill || enemies.empty())
            co_return;
        const Hex* refuge = m_MapState->GetHexFartherFromTargetSkill(*m_Entity, *enemies.front(), kRetreatDistance,
                                                                     m_TeleportSkill->GetRangeInt(*m_Entity));
        // A fighter that walked from A to B teleports neither to B, which would waste the cast,
        // nor back to A. `CastRoutine` still checks AP and cooldown.
        if (refuge != &MyHex() && refuge != hexAtStart)
            co_await CastRoutine(m_TeleportSkill, m_MapCreator->GetHexGO(refuge));
    }

    const ScriptableSkill* m_TeleportSkill;
};

/// Strikes and teleports too, but also clears its way, and lays ground under itself when it ends up in the void.
class AITeleporter : public AIEntityVuzez {
public:
    /// "TeleportSkill" and "HexSkill"
    struct Traits : AIEntityVuzez::Traits {
        const ScriptableSkill* GroundSkill;

        explicit Traits(const ContentNode& node)
            : AIEntityVuzez::Traits(node), GroundSkill(OptionalSkill(node, "HexSkill")) {}
    };

    AITeleporter(const AIEntityTemplate& fighter, const Traits& traits)
        : AIEntityVuzez(fighter, traits), m_GroundSkill(traits.GroundSkill) {}

private:
    Routine MyTurnRoutine() override {
        co_await CastAntiBlockRoutine(m_Fighter.AntiBlockSkill);
        // An early `co_return` in there ends only the inner routine, so the check of the ground
        // below also runs when the fighter has not teleported.
        co_await AIEntityVuzez::MyTurnRoutine();
        if (m_GroundSkill && MyHex().Data().Id == HexDataTypes::VoidHexId)
            co_await CastRoutine(m_GroundSkill);
    }

    const ScriptableSkill* m_GroundSkill;
};

// Each registration reads the `Traits` nested in its own class, so "HexSkill" is read only for the
// second name.
const PersonalityRegistration<AIEntityVuzez> kVuzez("AIEntityVuzez");
const PersonalityRegistration<AITeleporter> kTeleporter("AITeleporter");

} // namespace

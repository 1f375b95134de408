#include "ai/control/AIHelper.h"
#include "ai/personalities/AIPersonality.h"
#include "board/view/HexMapCreator.h"
#include "engine/core/Log.h"
#include "entities/contracts/IEntity.h"
#include "skills/ScriptableSkill.h"

namespace {

/// Shows how tiles are changed: reshapes the one on its right, and steps onto it.
class AITutorialTerramoprh : public AIPersonality {
public:
    using AIPersonality::AIPersonality;

private:
    Routine MyTurnRoutine() override {
        const Hex* right = GetRightNeighbourHex();
        for (const AISkillData& entry : m_Fighter.Skills) {
            const ScriptableSkill& skill = *entry.Skill;
            if (!skill.IsTileSkill())
                continue;
            if (!IsReady(skill)) {
                Log::Info("{}/{}", m_Entity->GetCurrentAP(), skill.APCost);
                continue;
            }
            if (right) {
                Log::Info("AIEntity: launch skill: {}", skill.Name);
                CastSkill(skill, *m_MapCreator->GetHexGO(right));
            }
            co_await Seconds(AIHelper::SpecialCastWaitTime);
        }
        co_await MoveToHexRoutine(right);
    }

    /// The next tile of the same row; null at the edge.
    const Hex* GetRightNeighbourHex() const {
        return m_MapCreator->GetHexMap().GetNeighbourHex(MyHex(), HexDirection::W);
    }
};

const PersonalityRegistration<AITutorialTerramoprh> kTerramorph("AITutorialTerramoprh");

} // namespace

/*
 * Ties a computer's fighter to its team, through owner and object layer, and exposes its
 * template's data.
 */
#include "ai/entity/AIEntity.h"

#include "contract/GameConfigurations.h"
#include "match/referee/MatchState.h"

const AIEntityTemplate& AIEntity::GetTemplate() const {
    // The cast holds because the constructor accepts nothing but an `AIEntityTemplate`.
    return static_cast<const AIEntityTemplate&>(EntityBase::GetTemplate());
}

void AIEntity::OnTeamAssigned(int team) {
    const Ref<MatchState> match = Find<MatchState>();
    const Ref<IEntity> player = match ? match->GetAlivePlayerEntity(team) : nullptr;
    // Falls back to its own id both when there is no match and when the team has no living player.
    m_OwnerId = player ? player->GetId() : GetId();
    if (const std::optional<int> layer = GetTeamLayer(team))
        Object().SetLayer(*layer);
}

std::optional<int> AIEntity::GetTeamLayer(int team) const {
    // Any team but the first counts as the enemy's, so a layer always comes back here; only an
    // override can answer none.
    return team == GameConfigurations::Team1Id ? GameConfigurations::AllyLayer : GameConfigurations::EnemyLayer;
}

std::vector<const ScriptableSkill*> AIEntity::GetSkills() const {
    std::vector<const ScriptableSkill*> skills;
    for (const AISkillData& entry : GetTemplate().Skills)
        skills.push_back(entry.Skill);
    return skills;
}

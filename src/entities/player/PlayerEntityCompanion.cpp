#include "entities/player/PlayerEntityCompanion.h"

#include "entities/contracts/IEntityStats.h"
#include "entities/spawning/EntityTemplate.h"
#include "hero/companions/CompanionsData.h"

void PlayerEntityCompanion::OnCreate() {
    PlayerEntity::OnCreate();
    const Ref<CompanionsData> companions = Find<CompanionsData>();
    if (const CompanionData* data = companions ? companions->GetSelectedCompanionData(GetTemplate().Id) : nullptr)
        m_CompanionData = *data;
    // Also without a companion: its body has no hit points but those that stats give it, and left at none it would
    // stand on the board dead to everyone, and never fall.
    GetStats()->AddStats(m_CompanionData ? m_CompanionData->GetStats() : ObscuredStats());
}

std::string PlayerEntityCompanion::GetName() const {
    return m_CompanionData ? m_CompanionData->Companion->GetName() : "";
}

std::vector<const ScriptableSkill*> PlayerEntityCompanion::GetSkills() const {
    if (!m_CompanionData)
        return {};
    const std::vector<const ScriptableSkill*> skills = m_CompanionData->GetUnlockedSkills();
    return {skills.rbegin(), skills.rend()};
}

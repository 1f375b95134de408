/*
 * Answers what a match asks about the hero from the session's services, and has an answer for when
 * one is absent: an empty name, the skills of Skills::List(), or no companions.
 */
#include "entities/player/PlayerEntity.h"

#include "contract/GameConfigurations.h"
#include "hero/companions/CompanionsData.h"
#include "hero/skills/Skills.h"
#include "modes/unlocks/GameModeTracker.h"
#include "session/player/PlayerData.h"

std::string PlayerEntity::GetName() const {
    const Ref<PlayerData> player = Find<PlayerData>();
    return player ? player->PlayerName() : "";
}

void PlayerEntity::OnTeamAssigned(int team) {
    Object().SetLayer(team == GameConfigurations::Team1Id ? GameConfigurations::SelfLayer
                                                          : GameConfigurations::EnemyLayer);
}

std::vector<const ScriptableSkill*> PlayerEntity::GetSkills() const {
    const Ref<Skills> skills = Find<Skills>();
    return skills ? skills->SelectedSkills() : Skills::List();
}

std::vector<CompanionData> PlayerEntity::GetCompanions() const {
    std::vector<CompanionData> selected;
    const Ref<CompanionsData> companions = Find<CompanionsData>();
    // The list is also empty when the current mode does not allow companions. The selected ones
    // are copied, so changes to the result do not reach the selection.
    if (companions && CompanionsData::AreCompanionsEnabled(GameModeTracker::Mode())) {
        for (const CompanionData* companion : companions->SelectedCompanions())
            selected.push_back(*companion);
    }
    return selected;
}

// The list and the name are moved in, but the skills are only pointed to and must outlive the
// hero.
PlayerEntitySkilled::PlayerEntitySkilled(const EntityTemplate& source, int maxAP, int maxMP,
                                         std::vector<const ScriptableSkill*> skills, std::string name)
    : PlayerEntity(source, maxAP, maxMP), m_Skills(std::move(skills)), m_Name(std::move(name)) {}

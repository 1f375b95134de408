#include "ai/control/AIControllerPlayer.h"

#include "engine/core/Log.h"
#include "entities/contracts/IEntity.h"
#include "hero/companions/CompanionData.h"
#include "match/autoplay/MatchAutoPlay.h"
#include "match/referee/MatchState.h"
#include "skills/casting/MatchPlayerSkills.h"
#include "skills/casting/MatchSkillHelper.h"
#include "skills/tiles/HexSkill.h"

namespace {

// Ground laid under the caster is wasted if it then walks away.
bool IsCastOnlyAfterMoving(const ScriptableSkill& skill) {
    const HexSkill* hexSkill = skill.As<HexSkill>();
    return hexSkill && hexSkill->AITileTarget() == TileTarget::Self;
}

} // namespace

void AIControllerPlayer::OnStart() {
    const Ref<MatchAutoPlay> autoPlay = Find<MatchAutoPlay>();
    if (m_MatchState->IsMatchStarted() && autoPlay && autoPlay->IsRunning() && !m_IsPlaying)
        RefreshAutoPlay();
}

bool AIControllerPlayer::RefreshAutoPlay() {
    m_IsPlaying = !m_IsPlaying;
    StopAllRoutines();
    m_MatchState->SetPlayState(m_IsPlaying ? MatchPlayState::Spectator : MatchPlayState::Free);
    // While the turn is passing on, the hero's turn is over: one begun now would play on into the next fighter's.
    if (m_IsPlaying && m_MatchState->IsTurnOf(m_Entity->GetId()) && !m_MatchState->IsTurnChanging())
        StartTurn();
    return m_IsPlaying;
}

Routine AIControllerPlayer::MyTurnRoutine() {
    Log::Info("[AIControllerPlayer] MyTurnRoutine");
    co_await CastAntiBlockRoutine(MatchSkillHelper::GetPassableHexSkill(m_Entity->GetSkills()));
    if (AISkillList companions = GetCastableCompanionSkills(); !companions.empty())
        co_await CastAllActiveRoutine(std::move(companions));
    co_await AttackRoutine(GetSkillData());
}

AISkillList AIControllerPlayer::GetCastableCompanionSkills() const {
    AISkillList skills;
    for (const CompanionData& companion : m_Entity->GetCompanions()) {
        if (const ScriptableSkill* summon = companion.Companion->SummonSkill;
            !Find<MatchPlayerSkills>()->IsCompanionUsed(*summon))
            skills.emplace_back(summon, false);
    }
    return skills;
}

void AIControllerPlayer::CastSkill(const ScriptableSkill& skill, SceneObject& target) {
    Find<MatchPlayerSkills>()->CastSkillSingle(skill, target);
}

// Read at every turn: a draft hero's skills change between waves, and a list taken at the start would leave auto-play
// without those drafted since.
AISkillList AIControllerPlayer::GetSkillData() const {
    AISkillList skills;
    for (const ScriptableSkill* skill : m_Entity->GetSkills())
        skills.emplace_back(skill, !IsCastOnlyAfterMoving(*skill));
    return skills;
}

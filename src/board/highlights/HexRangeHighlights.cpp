#include "board/highlights/HexRangeHighlights.h"

#include "board/view/HexComponent.h"
#include "board/view/HexMapCreator.h"
#include "entities/contracts/IEntity.h"
#include "foundation/settings/GamePreferences.h"
#include "match/referee/MatchState.h"
#include "skills/ScriptableSkill.h"
#include "skills/casting/MatchPlayerSkills.h"
#include "skills/casting/MatchSkillHelper.h"

void HexRangeHighlights::OnCreate() {
    const Ref<MatchState> match = Find<MatchState>();
    match->OnTurnChanged.Subscribe(this, &HexRangeHighlights::ResetFoV);
    match->OnMatchEnded.Subscribe(this, &HexRangeHighlights::ResetFoV);
    match->OnPlayStateChanged.Subscribe(this, &HexRangeHighlights::ResetFoV);
    const Ref<MatchPlayerSkills> skills = Find<MatchPlayerSkills>();
    skills->OnMoveModeActivated.Subscribe(this, &HexRangeHighlights::ResetFoV);
}

void HexRangeHighlights::ShowHighlights(IEntity& caster, const Hex& sourceHex, const ScriptableSkill& skill) {
    Start(ShowHighlightsRoutine(&caster, &sourceHex, &skill));
}

Routine HexRangeHighlights::ShowHighlightsRoutine(Ref<IEntity> caster, const Hex* sourceHex,
                                                  const ScriptableSkill* skill) {
    co_await Find<MatchState>()->ActionsFinished();
    if (!caster)
        co_return;

    const Ref<MatchSkillHelper> helper = Find<MatchSkillHelper>();
    const int areaAroundCaster = skill->HasOnlyCastableTarget(TargetType::Self) ? skill->AoeRange : 0;
    m_IsShading = GamePreferences::IsFoVEffectEnabled();
    for (const Ref<HexComponent>& view : Find<HexMapCreator>()->GetHexComponents()) {
        const Hex& hex = view->GetHex();
        const bool isInArea =
            areaAroundCaster > 0 && MatchSkillHelper::IsHexInAoERange(areaAroundCaster, hex, *sourceHex);
        const bool isLit = hex.IsTargetable() && (isInArea || helper->CouldLaunchTo(*skill, *sourceHex, hex, *caster));
        if (isLit)
            view->ActivateRangeHighlight(helper->GetCastableTargetTypeOnHex(*skill, hex, *caster));
        view->SetFov(m_IsShading && !isLit);
    }
}

void HexRangeHighlights::ResetFoV() {
    if (!std::exchange(m_IsShading, false))
        return;
    for (const Ref<HexComponent>& view : Find<HexMapCreator>()->GetHexComponents())
        view->SetFov(false);
}

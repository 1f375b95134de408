/*
 * Lights the tiles an aimed skill can be used on and, if the player's settings allow it, shades
 * the rest. The work waits for running actions and then visits each tile view once. A new request
 * doesn't cancel an earlier one: HexHighlights stops the routines before it asks again.
 */
#include "board/highlights/HexRangeHighlights.h"

#include "board/highlights/MatchFoV.h"
#include "board/view/HexComponent.h"
#include "board/view/HexMapCreator.h"
#include "entities/contracts/IEntity.h"
#include "foundation/settings/GamePreferences.h"
#include "match/referee/MatchState.h"
#include "skills/ScriptableSkill.h"
#include "skills/casting/MatchPlayerSkills.h"
#include "skills/casting/MatchSkillHelper.h"

void HexRangeHighlights::OnCreate() {
    // The shade goes of itself at a turn's change and back in move mode; it goes too when the match ends or leaves
    // the player's hands, or it would stay over the result screen or a cinematic.
    const Ref<MatchState> match = Find<MatchState>();
    match->OnMatchEnded.Subscribe(this, &HexRangeHighlights::ResetFoV);
    match->OnPlayStateChanged.Subscribe(this, &HexRangeHighlights::ResetFoV);
}

void HexRangeHighlights::ShowHighlights(IEntity& caster, const Hex& sourceHex, const ScriptableSkill& skill) {
    Start(ShowHighlightsRoutine(&caster, &sourceHex, &skill));
}

Routine HexRangeHighlights::ShowHighlightsRoutine(Ref<IEntity> caster, const Hex* sourceHex,
                                                  const ScriptableSkill* skill) {
    co_await Find<MatchState>()->ActionsFinished();
    // The caster may have gone during the wait. The tile and the skill are plain pointers and must
    // outlive it.
    if (!caster)
        co_return;

    const Ref<MatchSkillHelper> helper = Find<MatchSkillHelper>();
    // A skill castable only on its caster also lights the area it would affect: with AoeRange 2,
    // the tiles in that area as well as the caster's own. For other skills this is 0 and the
    // launch test alone decides.
    const int areaAroundCaster = skill->HasOnlyCastableTarget(TargetType::Self) ? skill->AoeRange : 0;
    const bool isShading = GamePreferences::IsFoVEffectEnabled();
    for (const Ref<HexComponent>& view : Find<HexMapCreator>()->GetHexComponents()) {
        const Hex& hex = view->GetHex();
        const bool isInArea =
            areaAroundCaster > 0 && MatchSkillHelper::IsHexInAoERange(areaAroundCaster, hex, *sourceHex);
        const bool isLit = hex.IsTargetable() && (isInArea || helper->CouldLaunchTo(*skill, *sourceHex, hex, *caster));
        if (isLit)
            view->ActivateRangeHighlight(helper->GetCastableTargetTypeOnHex(*skill, hex, *caster));
        // Lit tiles are set too, which clears the shade that an earlier aim may have left on them.
        if (isShading)
            view->SetFov(!isLit);
    }
}

void HexRangeHighlights::ResetFoV() {
    if (const Ref<MatchFoV> fov = Find<MatchFoV>())
        fov->ResetFoV();
}

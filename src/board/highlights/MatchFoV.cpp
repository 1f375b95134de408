/*
 * Runs the shade that covers the board while a skill is aimed, and sizes it for the adventure
 * region. Target mode shows it; a turn change or move mode resets it, along with the shading of
 * the single tiles. Hiding is delayed, and the shade counts as active until that delay is over.
 */
#include "board/highlights/MatchFoV.h"

#include "board/view/BoardOrder.h"
#include "board/view/HexComponent.h"
#include "board/view/HexMapCreator.h"
#include "foundation/settings/GamePreferences.h"
#include "match/referee/MatchState.h"
#include "modes/adventure/Adventure.h"
#include "skills/casting/MatchPlayerSkills.h"

void MatchFoV::OnCreate() {
    m_FoVShade.Follow(Object());
    m_FoVShade.SetOrder(BoardOrder::Tile(BoardOrder::kShade, 0));
    m_FoVShade.SetHidden(true);
    Find<MatchState>()->OnTurnChanged.Subscribe(this, &MatchFoV::ResetFoV);
    Find<MatchPlayerSkills>()->OnTargetModeActivated.Subscribe(this, [this] {
        // The player may switch the shade off in the settings.
        if (GamePreferences::IsFoVEffectEnabled())
            ActivateFoVShade(true);
    });
    Find<MatchPlayerSkills>()->OnMoveModeActivated.Subscribe(this, &MatchFoV::ResetFoV);
}

void MatchFoV::ActivateFoVShade(bool activate) {
    // A hide still pending from an earlier reset would otherwise take away a shade that has just
    // been shown again.
    m_PendingDisable.Stop();
    m_Enable.Stop();
    m_Disable.Stop();
    if (!m_IsActive || activate) {
        m_IsActive = activate;
        m_FoVShade.SetHidden(!activate);
        // Over the middle of the board, wherever it was built.
        if (const Ref<HexMapCreator> board = Find<HexMapCreator>(); activate && board)
            m_FoVShade.Follow(Object(), board->GetBounds().Centre() - Object().Position());
        m_Enable.Play();
        return;
    }
    m_Disable.Play();
    // The shade stays visible for the delay so that the disabling animation can be seen. A second
    // reset in that time starts both anew.
    m_PendingDisable = Start(InvokeDisable());
}

Routine MatchFoV::InvokeDisable() {
    co_await Seconds(kDisableDelay);
    m_IsActive = false;
    m_FoVShade.SetHidden(true);
}

void MatchFoV::ResetFoV() {
    // ActivateFoVShade plays the enabling animation whenever the shade is inactive, even when
    // asked to disable, so an inactive shade must not get that far.
    if (!m_IsActive)
        return;
    ActivateFoVShade(false);
    for (const Ref<HexComponent>& view : Find<HexMapCreator>()->GetHexComponents())
        view->ResetFov();
}

void MatchFoV::SetShadeScale(Vec2 scale) {
    m_FoVShade.Set({{"scaleAcross", scale.X}, {"scaleDown", scale.Y}});
}

// Does nothing outside an adventure or without a shade.
void FoVShadeScaler::Scale() {
    const Ref<Adventure> adventure = Find<Adventure>();
    const Ref<MatchFoV> fov = Find<MatchFoV>();
    if (!adventure || !fov)
        return;
    using enum AdventureRegion;
    const AdventureRegion region = adventure->GetLaunchedLevelRegion();
    // These five regions take ScaleZozaro for the height and the others ScaleNormal; the width is
    // the same for both.
    const bool isTall = region == Zozaro_1 || region == Zozaro_2 || region == Zozaro_3 || region == MaxCompletion ||
                        region == HalfCompletion;
    fov->SetShadeScale({ScaleAcross, isTall ? ScaleZozaro : ScaleNormal});
}

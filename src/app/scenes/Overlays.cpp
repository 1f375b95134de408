/*
 * Holds two building blocks for scene builders: the shared layer of sound, transitions and popups,
 * and the fade that opens a scene. They are separate calls because not every scene with overlays
 * asks for a fade; the authentication and loading scenes, for example, take the overlays alone.
 */
#include "app/scenes/SceneSets.h"
#include "foundation/audio/GameAudio.h"
#include "foundation/cards/ZoomedSkillCardUI.h"
#include "foundation/effects/CurrencyEffectUI.h"
#include "foundation/effects/UIPressEffect.h"
#include "foundation/popups/ConfirmationUI.h"
#include "foundation/popups/DialogUI.h"
#include "foundation/popups/ModularPopupUI.h"
#include "foundation/popups/NotificationUI.h"
#include "foundation/popups/ProcessPanelUI.h"
#include "foundation/popups/TimedPopupUI.h"
#include "foundation/tooltips/TooltipUI.h"
#include "foundation/transitions/HexTransition.h"
#include "foundation/transitions/UITransition.h"
#include "rewards/energy/RefillEnergyUI.h"
#include "rewards/presentation/ObtainItemUI.h"
#include "session/login/ConnectingStateUI.h"
#include "session/startup/SceneLaunchTransition.h"
#include "tutorial/help/HelpUI.h"
#include "tutorial/pointer/PointerFinger.h"

// Nothing here checks what the scene already has, so a builder calls this once, and not at all if
// it calls `AddBattle`, which brings the overlays with it.
void AddOverlays(SceneBuilder& scene) {
    scene.Add<GameAudio>();
    scene.Add<UITransition>();
    scene.Add<HexTransition>();
    scene.Add<TimedPopupUI>();
    scene.Add<NotificationUI>();
    scene.Add<DialogUI>();
    scene.Add<ModularPopupUI>();
    scene.Add<ConfirmationUI>();
    scene.Add<ProcessPanelUI>();
    scene.Add<TooltipUI>();
    scene.Add<ZoomedSkillCardUI>();
    scene.Add<CurrencyEffectUI>();
    scene.Add<UIPressEffect>();
    scene.Add<HelpUI>();
    scene.Add<PointerFinger>();
    scene.Add<ObtainItemUI>();
    scene.Add<RefillEnergyUI>();
}

void AddOpeningFade(SceneBuilder& scene, FadeType type) {
    // The search happens at the moment of the call, so a connecting screen added afterwards would
    // not hold the fade back.
    if (!Find<ConnectingStateUI>())
        scene.Add<SceneLaunchTransition>(TransitionID::FadeOutTransitionID, type);
}

/*
 * Opens the result panel, with a slow camera zoom where the scene has a `CameraAdjust`, and raises
 * an event at each end. The completion event hangs on the panel's callback, so a press on a way on
 * can raise it early.
 */
#include "hud/finish/MatchFinishUI.h"

#include "board/camera/CameraAdjust.h"
#include "foundation/audio/GameAudio.h"
#include "hud/finish/FinishUI.h"

namespace {

constexpr float kCameraSmoothTime = 0.8f;
constexpr float kCameraCloseUp = 0.85f;

} // namespace

void MatchFinishUI::Show(bool win, LevelData levelData) {
    if (const Ref<CameraAdjust> camera = Find<CameraAdjust>())
        Start(camera->CameraZoomInRoutine(kCameraSmoothTime, 1, kCameraCloseUp));
    Find<FinishUI>()->Show(win, levelData, {this, [this, win] { OnShowUICompleted.Raise(win); }});
    GameAudio::PlaySound("panel-open");
    OnShown.Raise(win);
}

void MatchFinishUI::ShowRewardsDoubled(const Obtainables& doubledRewards) {
    Find<FinishUI>()->ShowLootDoubled(doubledRewards);
}

#include "board/BoardSetup.h"

#include "board/BoardControls.h"
#include "board/camera/CameraAdjust.h"
#include "board/camera/CameraGestures.h"
#include "board/camera/CameraPosShake.h"
#include "board/guide/HexTypesUI.h"
#include "board/highlights/HexHighlights.h"
#include "board/highlights/HexMoveHighlights.h"
#include "board/highlights/HexRangeHighlights.h"
#include "board/highlights/MatchFoV.h"
#include "board/paths/HexPathFind.h"
#include "board/taps/HexTap.h"
#include "board/taps/TargetLongTap.h"
#include "board/taps/TargetTap.h"
#include "board/targets/HexMapTargets.h"
#include "board/view/HexMapCreator.h"
#include "board/view/HexParticles.h"
#include "engine/scene/Scenes.h"

void AddBoardRules(SceneBuilder& scene) {
    scene.Add<HexMapCreator>().SetRotationX(BoardControls::Get().RotationX);
    scene.Add<HexPathFind>();
    scene.Add<HexMapTargets>();
}

void AddBoardControls(SceneBuilder& scene) {
    scene.Add<CameraAdjust>();
    scene.Add<CameraDrag>();
    scene.Add<CameraZoom>();
    scene.Add<CameraPosShake>();
    // Tile taps are read first, so that the tap which casts a skill and ends the aiming is not also a walk.
    scene.Add<HexTap>();
    scene.Add<TargetTap>();
    scene.Add<TargetLongTap>();
    scene.Add<HexMoveHighlights>();
    scene.Add<HexRangeHighlights>();
    scene.Add<MatchFoV>();
    scene.Add<FoVShadeScaler>();
    // A scene may bring its own kind of switch first.
    if (!Find<HexHighlights>())
        scene.Add<HexHighlights>();
    scene.Add<HexParticles>();
    scene.Add<HexTypesUI>();
}

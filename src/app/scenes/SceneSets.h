#pragma once

#include "engine/scene/Scenes.h"
#include "foundation/transitions/UITransition.h"

// The groups of components that several scenes share.

/// Sound, transitions, popups and tooltips: in every scene that a player acts in.
void AddOverlays(SceneBuilder& scene);
/// Uncovers the scene as it starts, taking away the cover that the scene before it closed with. Nothing while the
/// connecting screen lifts off it: that is its opening.
void AddOpeningFade(SceneBuilder& scene, FadeType type);
/// Has the loading screen's files compiled while a scene that leads to it loads, so that the loading screen's first
/// frame, which lets that scene go, does not compile them too.
void PrepareLoadingScreen(SceneBuilder& scene);

/// What holds the player's state, under `root`, which outlives the first scene.
void AddManagers(SceneObject& root);
/// What a match needs besides its referee and its `HexMapState`, with nothing to see or tap.
void AddBattleRules(SceneBuilder& scene);
/// The board, the fighters' services and the HUD, with the overlays. Before it the mode adds its referee and its
/// `HexMapState`; after it, its start screen, its finish and, last of all, its `MatchManager`.
void AddBattle(SceneBuilder& scene);
/// `AddBattle` with the extras of a match against the computer. The mode also adds a `FinishUI`.
void AddSingleplayerBattle(SceneBuilder& scene);

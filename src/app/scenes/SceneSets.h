#pragma once

#include "engine/scene/Scenes.h"

// The groups of components that several scenes share.

/// Sound, transitions, popups and tooltips: in every scene that a player acts in.
void AddOverlays(SceneBuilder& scene);

/// What holds the player's state, under `root`, which outlives the first scene.
void AddManagers(SceneObject& root);

#include "app/scenes/SceneSets.h"

void AddOverlays([[maybe_unused]] SceneBuilder& scene) {
}

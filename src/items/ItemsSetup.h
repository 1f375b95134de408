#pragma once

class SceneBuilder;

/// The equipment and orbs tabs of the hero menu, with their dialogs.
void AddItemScreens(SceneBuilder& scene);

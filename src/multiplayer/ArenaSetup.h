#pragma once

class SceneBuilder;

/// The arena and the event feed, for the main menu.
void AddArenaScreens(SceneBuilder& scene);

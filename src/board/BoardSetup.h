#pragma once

class SceneBuilder;

/// Adds the board's builder, path finder and target lookups. The scene adds its own kind of `HexMapState`.
void AddBoardRules(SceneBuilder& scene);
/// Adds what the player sees of the board and does to it: camera, taps, highlights, particles and the tile guide.
void AddBoardControls(SceneBuilder& scene);

#pragma once

class SceneBuilder;
class SceneObject;

/// The managers of quests, achievements and the premium pass. They come after the timed content handler.
void AddQuestManagers(SceneObject& root);
/// Their screens in the main menu, and that of the level rewards.
void AddQuestScreens(SceneBuilder& scene);

#pragma once

class SceneBuilder;
class SceneObject;

void AddSocialManagers(SceneObject& root);
/// For the main menu: the player's card, and the guild, friends, leaderboards, profiles and mail.
void AddSocialScreens(SceneBuilder& scene);

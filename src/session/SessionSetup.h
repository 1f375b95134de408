#pragma once

class SceneBuilder;
class SceneObject;

/// The gateway, the login and the player's record: what every other manager looks for when it is created.
void AddSessionManagers(SceneObject& root);
/// The platform's services, the connection panel and quitting.
void AddSessionServices(SceneObject& root);
/// The main menu's terms, review question, and the account section of the settings.
void AddSessionScreens(SceneBuilder& scene);

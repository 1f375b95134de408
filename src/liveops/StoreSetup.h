#pragma once

class SceneBuilder;

/// The main menu's store, its offers, and the rewards that come with each day.
void AddStoreAndDailyScreens(SceneBuilder& scene);

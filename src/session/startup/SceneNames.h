#pragma once

/// The scenes on the road from starting the game to its menu.
namespace SceneNames {

inline constexpr const char* Authentication = "Authentication";
inline constexpr const char* MainMenu = "MainMenu";
inline constexpr const char* Introduction = "Game_Introduction";
inline constexpr const char* Loading = "SceneLoader";

/// The places in the build list that the start-up loads by number.
inline constexpr int MainMenuIndex = 1;
inline constexpr int IntroductionIndex = 10;

} // namespace SceneNames

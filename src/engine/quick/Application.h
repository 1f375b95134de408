#pragma once

#include <memory>

class Engine;
class QGuiApplication;

enum class Screen { Desktop, None };

/// Starts Qt with the game's fonts and renderer, and makes every QML warning an error.
/// Throws, with a line for the player, when a desktop is asked for and there is none.
std::unique_ptr<QGuiApplication> MakeApplication(Screen screen);

/// Returns once the game's fonts, which `MakeApplication` adds in the background, can be drawn with.
void AwaitApplicationFonts();

/// Steps `engine` sixty times a second until it quits. A still screen sleeps until its next idle tick, and its
/// frames are then stepped together.
void RunInRealTime(Engine& engine);
/// Has the next frame stepped on time, from a still screen too. Main thread only.
void WakeRealTimeLoop();

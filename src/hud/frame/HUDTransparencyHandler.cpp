/*
 * Picks one of three HUD alphas from the running game mode: half, full, or 0.8 for modes that the
 * switch does not name.
 */
#include "hud/frame/HUDTransparencyHandler.h"

#include "modes/unlocks/GameModeTracker.h"

float HUDTransparencyHandler::GetHUDAlpha() {
    switch (GameModeTracker::Mode()) {
    case GameMode::Adventure:
    case GameMode::Tutorial:
    case GameMode::Tower:
    case GameMode::GodFight:
        return 0.5f;
    case GameMode::Challenge:
    case GameMode::Multiplayer_Skill:
    case GameMode::Multiplayer_Classic:
    case GameMode::Multiplayer_Bot:
    case GameMode::Draft:
        return 1;
    default:
        return 0.8f;
    }
}

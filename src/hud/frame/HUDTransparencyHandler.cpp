#include "hud/frame/HUDTransparencyHandler.h"

#include "modes/unlocks/GameModeTracker.h"

float HUDTransparencyHandler::GetHUDAlpha() {
    switch (GameModeTracker::Mode()) {
    case GameMode::Adventure:
    case GameMode::Tutorial:
    case GameMode::Tower:
    case GameMode::GodFight:
        return 0.5f;
    case GameMode::Raid:
        return 0.8f;
    default:
        return 1;
    }
}

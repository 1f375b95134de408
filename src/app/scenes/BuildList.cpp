#include "contract/rooms/RoomKeys.h"
#include "engine/scene/Scenes.h"
#include "modes/adventure/Adventure.h"
#include "modes/challenge/QuickChallenge.h"
#include "modes/draft/DraftMode.h"
#include "modes/gods/GodFights.h"
#include "modes/raids/Raids.h"
#include "modes/tower/TowerOfPower.h"
#include "multiplayer/ranked/RankedScenes.h"
#include "session/startup/SceneNames.h"

namespace {

// The start-up reaches the first, second and eleventh by number (SceneNames' indices); the rest by name.
const SceneBuildList kBuild{
    SceneNames::Authentication, SceneNames::MainMenu,   Adventure::kSceneName,    QuickChallenge::kSceneName,
    TowerOfPower::kSceneName,   Raids::kSceneName,      DraftMode::kSceneName,    GodFights::kSceneName,
    RoomKeys::DuelScene,        RankedScenes::BotMatch, SceneNames::Introduction, SceneNames::Loading,
    RankedScenes::MatchEnd,
};

} // namespace

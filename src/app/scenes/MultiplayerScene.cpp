/*
 * Builds and registers the scene of a duel between players: a separate room object for the network
 * side, and the match on the scene itself. The match follows the usual order of state, map,
 * battle, start screen, finish and manager, but calls `AddBattle` directly, so it gets none of the
 * extras of a match against the computer.
 */
#include "app/scenes/SceneSets.h"
#include "contract/rooms/RoomKeys.h"
#include "hud/frame/MatchWaitUI.h"
#include "hud/start/MatchStartUI.h"
#include "match/timing/MatchTimeScale.h"
#include "multiplayer/match/DuelRoom.h"
#include "multiplayer/match/N_HexMapState.h"
#include "multiplayer/match/N_MatchFinish.h"
#include "multiplayer/match/N_MatchManager.h"
#include "multiplayer/match/N_MatchState.h"
#include "multiplayer/match/N_MatchStateInfoUI.h"
#include "multiplayer/match/N_TurnDurationCounter.h"
#include "multiplayer/ranked/RankedMatchData.h"

namespace {

void Build(SceneBuilder& scene) {
    SceneObject& room = scene.AddObject("Room");
    room.Add<DuelRoom>();
    // The view sits on the same object as `DuelRoom`, apart from the match components.
    room.Add<NetworkView>(RealtimeEvents::SceneView);
    scene.Add<N_MatchState>();
    scene.Add<N_HexMapState>();
    AddBattle(scene);
    scene.Add<MatchTimeScale>();
    scene.Add<N_TurnDurationCounter>();
    scene.Add<RankedMatchData>();
    scene.Add<MatchWaitUI>();
    scene.Add<N_MatchStateInfoUI>();
    scene.Add<BattleStartUI>();
    scene.Add<N_MatchFinish>();
    scene.Add<N_MatchManager>();
}

const SceneRegistration kScene(RoomKeys::DuelScene, Build);

} // namespace

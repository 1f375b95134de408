/*
 * Builds the duel's map and the players' connection objects from the room, then turns each way out
 * of the duel into a finish. Leaving players, a surrender and a lost connection all arrive here,
 * and what follows depends on whether the match has started and whether it is over. A started duel
 * is closed by N_MatchState and ends at the result scene, while one that never started is closed
 * from here and leads to the menu.
 */
#include "multiplayer/match/N_MatchManager.h"

#include "board/layouts/GameMaps.h"
#include "board/view/HexMapCreator.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "foundation/popups/TimedPopupUI.h"
#include "foundation/transitions/TransitionID.h"
#include "match/finish/MatchFinish.h"
#include "multiplayer/match/DuelRoom.h"
#include "multiplayer/match/N_MatchState.h"
#include "multiplayer/match/N_PlayerConnection.h"
#include "multiplayer/ranked/RankedMatchData.h"
#include "multiplayer/ranked/RankedScenes.h"
#include "multiplayer/realtime/RealtimeClient.h"
#include "session/startup/SceneLoader.h"
#include "session/startup/SceneNames.h"

namespace {

// Serves both sides: SetUpMatch calls it for this client's own connection, and the OnInstantiated
// handler for one announced by the room. The owner of the view id decides which template is used.
void CreateConnection(int viewId) {
    const bool isMine = net::GetViewOwner(viewId) == Find<DuelRoom>()->LocalActor();
    Instantiate(isMine ? "LocalConnection" : "Connection", [viewId](SceneObject& object) {
        object.Add<NetworkView>(viewId);
        object.Add<N_PlayerConnection>();
    });
}

/// Tells the player why they are back in the menu, as the duel's own notices go with its scene.
class DisconnectionNotice : public Component {
    // It has to outlive the duel's scene, so it waits for the next scene to load, shows its
    // message there and then destroys itself.
    void OnCreate() override {
        Scenes::OnLoaded().Subscribe(this, [this] {
            Find<TimedPopupUI>()->LaunchError("You Disconnected");
            Object().Destroy();
        });
    }
};

} // namespace

MatchDescription N_MatchManager::Describe() const {
    const DuelRoom& room = *Find<DuelRoom>();
    return {.Title = RankedMatchData::GetTitle(room.Mode(), room.IsRanked())};
}

void N_MatchManager::OnCreate() {
    MatchManager::OnCreate();
    RankedMatchData::SetLaunchedMode(Find<DuelRoom>()->Mode());
    RealtimeClient& client = RealtimeClient::Current();
    client.OnInstantiated.Subscribe(this, [](int viewId, const std::string& templateName, const RoomValues&) {
        if (templateName == RealtimeEvents::ConnectionTemplate)
            CreateConnection(viewId);
    });
    client.OnPlayerLeftRoom.Subscribe(this, &N_MatchManager::OnPlayerLeft);
    client.OnDisconnected.Subscribe(this, &N_MatchManager::OnDisconnected);
}

void N_MatchManager::SetUpMatch() {
    SceneLoader::RefreshSceneName();
    // The room's creator names the map, and could name one that is not fit for a duel.
    const std::string& map = Find<DuelRoom>()->MapName();
    // A room that names no map leaves the name empty, which takes the default map as well.
    Find<HexMapCreator>()->CreateMap(map.find("pvp") != std::string::npos ? map : GameConfigurations::DefaultMapName);

    // The opponent may have left while this scene was loading, and the opening would then wait for
    // a second player in vain.
    if (DuelRoom::IsOnlyPlayer())
        return Exit();
    Log::Info("[N_MatchManager] Instantiating Connection Object");
    CreateConnection(RealtimeClient::Current().Instantiate(RealtimeEvents::ConnectionTemplate));
}

void N_MatchManager::Exit() {
    // Once the match is over its result is being settled, and giving up must not replace it with a
    // loss.
    if (Find<N_MatchState>()->IsMatchOver())
        return;
    RealtimeClient::Current().LeaveRoom();
    Finish(MatchResult::Lose);
}

void N_MatchManager::OnPlayerLeft(int actor) {
    Log::Info("[N_MatchManager] OnPlayerLeftRoom");
    N_MatchState& match = *Find<N_MatchState>();
    if (match.IsMatchStarted()) {
        // Actor numbers serve as the ids of the players' heroes. The event goes out before
        // OnOpponentLeft, which fells the leaver's hero.
        if (!match.IsMatchOver() && !match.IsEntityDead(actor))
            OnPlayerLeftActiveMatch.Raise(actor);
        // Called even when the match is over, as its result may still be waiting for a report from
        // the player who has gone.
        match.OnOpponentLeft(actor);
    } else if (!match.IsMatchOver())
        Finish(MatchResult::Win);
}

void N_MatchManager::Finish(MatchResult result) {
    N_MatchState& match = *Find<N_MatchState>();
    const bool isStarted = match.IsMatchStarted();
    match.GiveUp();
    // GiveUp closes a started duel itself, and as a loss, so `result` counts only for a duel that
    // never started.
    if (!isStarted)
        Find<MatchFinish>()->Finish(result);
}

void N_MatchManager::FadeOut() {
    ExitWith(Find<MatchState>()->IsMatchStarted() ? TransitionID::QuitTransitionID
                                                  : TransitionID::QuitBeforeStartTransitionID);
}

void N_MatchManager::OnDisconnected() {
    // With the result in hand and recorded, a connection that closes after it would otherwise send the player to the
    // menu without the end screen of that result.
    if (Find<N_MatchState>()->HasResult())
        return;
    Log::Warning("[N_MatchManager] OnDisconnected: {}", RealtimeClient::Current().GetDisconnectCause());
    // Kept before the load, which would otherwise take the notice away with the old scene.
    Spawn<DisconnectionNotice>().Object().KeepAcrossScenes();
    Scenes::Load(SceneNames::MainMenu);
}

void N_MatchManager::Leave() {
    RealtimeClient::Current().LeaveRoom();
    // The same test as in FadeOut, so that the transition and the scene agree.
    Scenes::Load(Find<MatchState>()->IsMatchStarted() ? RankedScenes::MatchEnd : SceneNames::MainMenu);
}

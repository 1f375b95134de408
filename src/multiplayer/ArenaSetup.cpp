/*
 * Puts the arena's components into a scene that is being built: connection and matchmaking, the
 * play and room screens, tokens, shop, match logs and chat. It holds no state and only calls the
 * builder it is given, so a new arena screen has to be added here to appear along with the others.
 */
#include "multiplayer/ArenaSetup.h"

#include "engine/scene/Scenes.h"
#include "liveops/store/ItemPurchaseConfirmPopupUI.h"
#include "multiplayer/connection/RealtimeConnectToMaster.h"
#include "multiplayer/feed/RealtimeChatClient.h"
#include "multiplayer/feed/RealtimeChatUI.h"
#include "multiplayer/history/PvpMatchLogsUI.h"
#include "multiplayer/matchmaking/RealtimeEloMatchMaking.h"
#include "multiplayer/menu/PvPUI.h"
#include "multiplayer/menu/RealtimeQuickPlayButton.h"
#include "multiplayer/menu/RealtimeQuickPlayUI.h"
#include "multiplayer/ranked/MatchForceQuitChecker.h"
#include "multiplayer/rooms/RealtimeJoinRoomUI.h"
#include "multiplayer/rooms/RealtimeRoomCreationUI.h"
#include "multiplayer/shop/PvpShopUI.h"
#include "multiplayer/tokens/PvpTokenTrackerUI.h"

void AddArenaScreens(SceneBuilder& scene) {
    scene.Add<MatchForceQuitChecker>();
    scene.Add<RealtimeConnectToMaster>();
    scene.Add<RealtimeEloMatchMaking>();
    scene.Add<RealtimeQuickPlayButton>();
    scene.Add<RealtimeQuickPlayUI>();
    scene.Add<PvPUI>();
    scene.Add<RealtimeJoinRoomUI>();
    scene.Add<RealtimeRoomCreationUI>();
    // Both trackers are placed in docks that PvPUI names, so a dock that is renamed or moved there
    // must still suit them.
    scene.Add<PvpTokenTrackerUI>(PvPUI::kTokensDock);
    scene.Add<PvpTokenPoolTrackerUI>(PvPUI::kTokenPoolDock);
    scene.Add<PvpShopUI>();
    scene.Add<ItemPurchaseConfirmPopupUI>();
    scene.Add<PvpMatchLogsUI>();
    scene.Add<RealtimeChatClient>();
    scene.Add<RealtimeChatUI>();
}

/*
 * Puts together the session's part of the game: two functions add managers and services to a root
 * object, and a third adds screens through a scene builder. Nothing is kept here; each function
 * only names its components and the order in which they are added. The screens depend on the
 * managers, so the root has to be filled before the screens are created.
 */
#include "session/SessionSetup.h"

#include "board/layouts/MapsLoader.h"
#include "board/tiles/HexTypesLoader.h"
#include "engine/scene/Scenes.h"
#include "session/community/CommunityButtons.h"
#include "session/community/ContactUsUI.h"
#include "session/community/GameReviewUI.h"
#include "session/gateway/BackendInventoryAPI.h"
#include "session/gateway/BackendServerDate.h"
#include "session/gateway/ConnectionUI.h"
#include "session/login/BackendAuthentication.h"
#include "session/login/GoogleAuthUI.h"
#include "session/player/PlayerData.h"
#include "session/player/PlayerDataSaver.h"
#include "session/player/ServerConfigurations.h"
#include "session/services/PushNotification.h"
#include "session/services/ServiceSettings.h"
#include "session/services/TimeTracker.h"
#include "session/standins/StandInAds.h"
#include "session/standins/StandInPurchases.h"
#include "session/standins/StandInServices.h"
#include "session/startup/FirstLaunch.h"
#include "session/startup/GameInitializer.h"
#include "session/startup/PersistentHolder.h"
#include "session/startup/QuitApplication.h"
#include "session/terms/GameSetup.h"
#include "session/terms/LegalPagesUI.h"

void AddSessionManagers(SceneObject& root) {
    root.Add<PersistentHolder>();
    root.Add<GameInitializer>();
    root.Add<FirstLaunch>();
    root.Add<BackendAPI>();
    root.Add<BackendInventoryAPI>();
    root.Add<BackendAuthentication>();
    root.Add<BackendServerDate>();
    root.Add<ServerConfigurations>();
    root.Add<MapsLoader>();
    root.Add<HexTypesLoader>();
    root.Add<PlayerData>();
    root.Add<PlayerDataSaver>();
}

void AddSessionServices(SceneObject& root) {
    root.Add<StandInAds>();
    root.Add<StandInPurchases>();
    root.Add<StandInSignIn>();
    root.Add<StandInReview>();
    root.Add<StandInPush>();
    root.Add<StandInAnalytics>();
    root.Add<PushNotification>();
    root.Add<TimeTracker>();
    root.Add<ConnectionUI>();
    root.Add<QuitApplication>();
}

// JoinDiscordButton asks BackendAuthentication in its OnCreate whether the reward was claimed, and
// ContactUsUI subscribes to SettingsUI, which none of these functions adds. Both must be findable
// by then.
void AddSessionScreens(SceneBuilder& scene) {
    scene.Add<GoogleAuthUI>();
    scene.Add<ContactUsUI>();
    scene.Add<LegalPagesUI>();
    // An empty address needs no check here: the two buttons are still added and hide their own
    // views.
    scene.Add<JoinDiscordButton>(ServiceSettings::Get().CommunityUrl);
    scene.Add<PlayStoreButton>(ServiceSettings::Get().StorePageUrl);
    scene.Add<GameReviewUI>();
    scene.Add<GameSetup>();
}

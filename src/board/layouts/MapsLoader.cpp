#include "board/layouts/MapsLoader.h"

#include "board/layouts/GameMaps.h"
#include "contract/GameStatics.h"
#include "session/login/BackendAuthentication.h"

bool MapsLoader::IsLoaded() {
    return GameMaps::IsLoaded();
}

void MapsLoader::OnCreate() {
    Find<BackendAuthentication>()->SubscribePayload(this, &MapsLoader::OnAuthenticated);
}

void MapsLoader::OnAuthenticated(const CombinedInfo& info) {
    // Later logins of the run, after a lost connection, keep the layouts of the first.
    Find<BackendAuthentication>()->OnAuthenticated.Unsubscribe(this);
    if (!IsLoaded())
        GameMaps::Load(info.FindTitleData(GameStatics::KEY_MAPS).value_or(""));
}

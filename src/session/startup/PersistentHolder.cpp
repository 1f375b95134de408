#include "session/startup/PersistentHolder.h"

#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "session/player/PlayerDataSaver.h"
#include "session/startup/SceneLoader.h"
#include "session/startup/SceneNames.h"

void PersistentHolder::RestartSession() {
    Find<PlayerDataSaver>()->SaveBackend();
    SceneLoader::ForgetPreviousScene();
    Time::SetScale(1);
    Find<PersistentHolder>()->DestroyAll();
    Scenes::Load(SceneNames::Authentication);
}

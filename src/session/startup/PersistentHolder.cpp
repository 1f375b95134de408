/*
 * Restarts the session as one routine: save, clear what scenes share, drop the persistent objects,
 * then load the login scene.
 */
#include "session/startup/PersistentHolder.h"

#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "session/startup/FinishSaving.h"
#include "session/startup/SceneLoader.h"
#include "session/startup/SceneNames.h"

void PersistentHolder::RestartSession() {
    const auto holder = Find<PersistentHolder>();
    // A repeated call while the first restart runs does nothing.
    if (!holder->m_Restarting.IsRunning())
        holder->m_Restarting = holder->Start(holder->SaveAndRestart());
}

Routine PersistentHolder::SaveAndRestart() {
    co_await FinishSaving(SavingWait::AFewSecondsAtMost);
    SceneLoader::ForgetPreviousScene();
    Time::SetScale(1);
    DestroyAll();
    Scenes::Load(SceneNames::Authentication);
}

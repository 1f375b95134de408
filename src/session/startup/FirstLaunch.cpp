/*
 * Compares the stored version with the running one at creation, and on a difference resets the
 * tutorial progress and stores the new version.
 */
#include "session/startup/FirstLaunch.h"

#include "contract/GameConfigurations.h"
#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"

bool FirstLaunch::IsFirstVersionLaunch() {
    return Prefs::GetString(VersionKey, "0") != GameConfigurations::AppVersion;
}

void FirstLaunch::NoteVersionLaunched() {
    Prefs::SetString(VersionKey, GameConfigurations::AppVersion);
}

void FirstLaunch::OnCreate() {
    if (!IsFirstVersionLaunch())
        return;
    Log::Info("First launch of version: {}", GameConfigurations::AppVersion);
    if (m_DoResetDataOnFirstLaunch) {
        Log::Warning("RESET ALL PREFS");
        Prefs::DeleteAll();
    }
    // Must follow the deletion, which would otherwise erase the version and make the next start
    // count as a first one again.
    NoteVersionLaunched();
    Prefs::SetInt("CurScenario", 0);
}

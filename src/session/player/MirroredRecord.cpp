/*
 * Keeps a per-player local copy beside a queued backend write.
 */
#include "session/player/MirroredRecord.h"

#include "engine/platform/Prefs.h"
#include "session/login/BackendAuthentication.h"
#include "session/player/PlayerDataSaver.h"

std::string MirroredRecord::Load() {
    m_LastQueued = Find<BackendAuthentication>()->Info().FindReadOnlyData(m_BackendKey).value_or("");
    const std::string local = Prefs::GetString(GetPlayersKey());
    // The local copy wins, yet m_LastQueued keeps the backend's value: with "3" there and "5"
    // here, saving "5" still queues it.
    return local.empty() ? m_LastQueued : local;
}

void MirroredRecord::Save(const std::string& value) {
    Prefs::SetString(GetPlayersKey(), value);
    if (std::exchange(m_LastQueued, value) != value)
        Find<PlayerDataSaver>()->AddSaveData(m_BackendKey, value);
}

std::string MirroredRecord::GetPlayersKey() const {
    return Find<BackendAuthentication>()->GetPlayerId() + "_" + m_PreferenceKey;
}

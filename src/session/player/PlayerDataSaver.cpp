#include "session/player/PlayerDataSaver.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "session/gateway/BackendAPI.h"

void PlayerDataSaver::OnStart() {
    Every(SaveInterval, SaveInterval, [this] { SaveBackend(); });
    Engine::Current().OnQuitting.Subscribe(this, &PlayerDataSaver::SaveBackend);
    Engine::Current().OnFocusChanged.Subscribe(this, [this](bool hasFocus) {
        if (!hasFocus)
            SaveBackend();
    });
}

// With no callbacks the gateway keeps the batch on disk and sends it until it is stored, ahead of any newer one. It is
// also sent when the game quits or loses the focus, since what is still queued then would otherwise be lost.
void PlayerDataSaver::SaveBackend() {
    if (m_UnsavedDataMap.empty())
        return;
    const size_t pairs = m_UnsavedDataMap.size();
    Find<BackendAPI>()->CloudUpdatePlayerDataMany(std::exchange(m_UnsavedDataMap, {}), {}, {}, true);
    Log::Info("[PlayerDataSaver] Saved {} Pairs", pairs);
}

#include "session/player/PlayerDataSaver.h"

#include "engine/Engine.h"
#include "session/gateway/BackendAPI.h"

void PlayerDataSaver::OnStart() {
    Every(SaveInterval, SaveInterval, [this] { SaveBackend(); });
    Engine::Current().OnQuitting.Subscribe(this, &PlayerDataSaver::SaveBackend);
    Engine::Current().OnFocusChanged.Subscribe(this, [this](bool hasFocus) {
        if (!hasFocus)
            SaveBackend();
    });
}

// With no callbacks the gateway keeps the batch on disk and sends it until it is stored, ahead of any newer one.
void PlayerDataSaver::SaveBackend() {
    if (!m_UnsavedDataMap.empty())
        Find<BackendAPI>()->CloudUpdatePlayerDataMany(std::exchange(m_UnsavedDataMap, {}), {}, {}, true);
}

#pragma once

#include "engine/scene/Component.h"
#include "modes/unlocks/LevelLockedButton.h"
#include "session/gateway/BackendAPI.h"

#include <optional>

/// The arena's card in the main menu, which is open while the server says that online play is.
class RealtimeQuickPlayButton : public Component {
private:
    void OnCreate() override;
    void SetState(MultiplayerState state);
    void Refresh();

    LevelLockedButton m_Card{GameMode::Multiplayer_Classic};
    /// None until the server has said; title data without the state never does.
    std::optional<MultiplayerState> m_State;
};

#pragma once

#include "engine/scene/Component.h"

#include <chrono>

/// Opens and closes this scene's connection to the room server. A room's scene changes are followed by the client
/// itself, and the connection outlives a stretch in the background as long as the server waits for silence.
class RealtimeConnectToMaster : public Component {
public:
    static constexpr std::chrono::seconds BackgroundTimeout{8};

    /// True when connected and ready already, or when the request went out.
    bool Connect();
    void Disconnect();

private:
    void OnCreate() override;
};

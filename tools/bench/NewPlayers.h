#pragma once

#include "net/Transport.h"
#include "net/rooms/Room.h"

/// Logs a new player in at a dedicated server, gives them the display name when there is one, and returns their
/// realtime token.
net::AuthValues LogInNewPlayer(net::Transport& transport, const std::string& displayName = {});

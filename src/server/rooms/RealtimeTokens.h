#pragma once

#include "server/frame/Context.h"

namespace server {

/// The player, if `token` is the one that was last issued to them. Rooms and chat admit nobody else.
std::optional<Player> FindTokenHolder(Context& context, const std::string& playerId, const std::string& token);

} // namespace server

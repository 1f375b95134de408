#pragma once

#include "server/frame/Context.h"

namespace server {

/// Gives a player what a description lists: DisplayName, AvatarUrl, UserData, ReadOnlyData, Statistics, Currencies and
/// Inventory. A record that is not a JSON string is stored as its JSON text. See tests/accounts/.
void PrepareAccount(Context& context, Player& player, const Json& description);

/// What a player holds, in the form that PrepareAccount reads.
Json DescribeAccount(const Player& player);

} // namespace server

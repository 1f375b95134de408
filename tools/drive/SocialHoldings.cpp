/*
 * Names two figures of the player, each with a function that looks its value up afresh when
 * called.
 */
#include "drive/Holdings.h"
#include "session/player/PlayerData.h"
#include "social/guilds/GuildRewards.h"

namespace {

const DriveHolding kNameChanges("nameChangesLeft", [] { return Find<PlayerData>()->NameChangesLeft; });
const DriveHolding kGuildRewards("guildRewardsClaimed", [] { return Find<GuildRewards>()->RewardsClaimed(); });

} // namespace

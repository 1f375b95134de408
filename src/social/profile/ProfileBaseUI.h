#pragma once

#include "engine/ui/Value.h"

struct PlayerProfile;

/// What the cards and rows of social/widgets show of a player.
namespace ProfileBaseUI {

/// `name`, and the `icon` and `frame` of a Portrait.
ui::Props Describe(std::string_view name, std::string_view avatarId);
/// The same with `level`, `maxLevel`, `levelText` and `lastLogin`, for a ProfileCard.
ui::Props Describe(const PlayerProfile& profile);
/// 0 for a statistic that the profile lacks.
int GetStatisticValue(std::string_view key, const PlayerProfile& profile);

} // namespace ProfileBaseUI

#pragma once

#include <string_view>

/// The waits between rewarded videos, kept in the preferences.
namespace AdCooldowns {

inline constexpr const char* RewardedVideo = "rewardedVideo";
inline constexpr const char* LastWatchKey = "juq_Meox";
inline constexpr const char* EnergyLastWatchKey = "fii_E";
inline constexpr const char* LuckySpinWatchKey = "fii_ls";
inline constexpr int CooldownMins = 15;
inline constexpr int CooldownMinsSpin = 10;

void AddWatch(std::string_view key);
/// In minutes; at most 0 once a video may be shown.
int GetCooldownLeft(std::string_view key = LastWatchKey);
int GetTotalCooldown(std::string_view key);

} // namespace AdCooldowns

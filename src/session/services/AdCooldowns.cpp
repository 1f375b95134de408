#include "session/services/AdCooldowns.h"

#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"

#include <charconv>

namespace AdCooldowns {

// Kept in universal time: local time would end a cooldown an hour early, or late, when the clocks change.
void AddWatch(std::string_view key) {
    Prefs::SetString(key, std::to_string(Time::UtcNow().time_since_epoch().count()));
}

int GetCooldownLeft(std::string_view key) {
    const std::string stored = Prefs::GetString(key);
    UtcTime::rep ticks = 0;
    if (std::from_chars(stored.data(), stored.data() + stored.size(), ticks).ec != std::errc())
        return 0;
    const auto passed = duration_cast<std::chrono::minutes>(Time::UtcNow() - UtcTime(UtcTime::duration(ticks)));
    return GetTotalCooldown(key) - static_cast<int>(passed.count());
}

int GetTotalCooldown(std::string_view key) {
    return key == LuckySpinWatchKey ? CooldownMinsSpin : CooldownMins;
}

} // namespace AdCooldowns

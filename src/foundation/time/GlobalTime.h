#pragma once

#include "engine/core/Time.h"

#include <string_view>

/// The current time as the server tells it.
namespace GlobalTime {

/// The wall clock as the server's date sets it: the device's until the server's date is known, then the device's put
/// right by what it was off. What follows the day (the resets, the daily reward, the free spin, an event's last day)
/// reads this, so that a device clock that is wrong, or set on by hand, moves none of it: the server resets on its own
/// day, and by a wrong clock the countdowns would show, and the day's checks offer, what the server then does not do.
UtcTime UtcNow();
/// The server's clock shows `serverNow` at this moment.
void FollowServerDate(UtcTime serverNow);

/// The moment of the "currentDateTime" member of a time answer ("2024-03-01T10:15Z", with or without seconds); the
/// device's UTC now when the answer has none.
UtcTime ParseAPIDate(std::string_view input);

} // namespace GlobalTime

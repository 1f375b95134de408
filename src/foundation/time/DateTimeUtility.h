#pragma once

#include "engine/core/Time.h"

#include <string>
#include <string_view>

/// The time to the daily and weekly resets, and dates kept in the preferences.
namespace DateTimeUtility {

std::chrono::sys_days GetUtcDay();
/// How far the device's wall clock is ahead of UTC at that time.
std::chrono::seconds GetLocalOffset(UtcTime time);
/// Until 23:59:59 UTC today.
std::chrono::milliseconds GetTimeToMidnight();
/// Until the first Monday 00:00 UTC after today.
std::chrono::milliseconds GetTimeToStartOfMonday();
std::string GetTimeToMidnightString();
std::string GetTimeToStartOfMondayString();
/// "2d 5h 3m 9s", without days or hours when they are zero.
std::string GetDurationString(std::chrono::milliseconds duration);

bool IsDayPassed(UtcTime date);
/// Fractional, and negative for a date to come.
double GetHoursPassed(UtcTime date);

void SaveDateTimePrefs(std::string_view key, UtcTime date);
/// False too for a stored value that is no date.
bool IsDateTimeSaved(std::string_view key);
/// Without a stored date: now with `saveNow`, else 24 hours from now. It stores nothing.
UtcTime LoadDateTimePrefs(std::string_view key, bool saveNow);
/// Stores and returns today's local date with the time of day of `date`.
UtcTime RefreshDateTime(UtcTime date, std::string_view key);

} // namespace DateTimeUtility

/*
 * Works out countdowns to the resets and keeps moments in the preferences as text. The countdowns
 * run on UTC, while RefreshDateTime compares days of the device's wall clock. IsDateTimeSaved and
 * LoadDateTimePrefs both read through StoredDate, so they agree on what counts as a date.
 */
#include "foundation/time/DateTimeUtility.h"

#include "engine/platform/Prefs.h"

#include <charconv>
#include <ctime>
#include <fmt/format.h>

using namespace std::chrono;

namespace {

// A stored date is a 64-bit number: its kind in the top two bits, then ticks of 100 ns since the year 1.
using Ticks = duration<int64_t, std::ratio<1, 10'000'000>>;
// This sets the sign bit, so the dates saved here appear as negative numbers.
constexpr uint64_t kLocalKind = uint64_t{2} << 62;
constexpr uint64_t kTicksMask = (uint64_t{1} << 62) - 1;
constexpr sys_days kFirstDay = year(1) / January / 1;

std::optional<UtcTime> StoredDate(std::string_view key) {
    const std::string text = Prefs::GetString(key);
    int64_t stored = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), stored);
    // The whole text must be a number; empty text or trailing characters count as no date.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return kFirstDay + floor<milliseconds>(Ticks(static_cast<uint64_t>(stored) & kTicksMask));
}

sys_days LocalDayOf(UtcTime time) {
    // The offset is added before flooring: 23:30 UTC at two hours ahead is 01:30, which belongs to
    // the next local day.
    return floor<days>(time + DateTimeUtility::GetLocalOffset(time));
}

} // namespace

namespace DateTimeUtility {

seconds GetLocalOffset(UtcTime time) {
    const std::time_t instant = floor<seconds>(time).time_since_epoch().count();
    std::tm local{};
    localtime_r(&instant, &local);
    return seconds(local.tm_gmtoff);
}

sys_days GetUtcDay() {
    return floor<days>(Time::UtcNow());
}

milliseconds GetTimeToMidnight() {
    const UtcTime now = Time::UtcNow();
    // Within the last second of the day this turns negative, which GetDurationString shows as
    // zero.
    return floor<days>(now) + days(1) - seconds(1) - now;
}

milliseconds GetTimeToStartOfMonday() {
    const UtcTime now = Time::UtcNow();
    const sys_days tomorrow = floor<days>(now) + days(1);
    // Weekday subtraction wraps to 0..6 days. Counting from tomorrow makes a Monday lead to the
    // next one: from Tuesday it is 6 days. On a Sunday the difference is 0.
    return tomorrow + (Monday - weekday(tomorrow)) - now;
}

std::string GetTimeToMidnightString() {
    return GetDurationString(GetTimeToMidnight());
}

std::string GetTimeToStartOfMondayString() {
    return GetDurationString(GetTimeToStartOfMonday());
}

std::string GetDurationString(milliseconds duration) {
    const seconds total = floor<seconds>(std::max(duration, 0ms));
    const days wholeDays = floor<days>(total);
    // 190,989 s is 2 days and 18,189 s, which gives "2d 5h 3m 9s". Zero gives "0m 0s".
    const hh_mm_ss rest(total - wholeDays);
    return fmt::format("{}{}{}m {}s", wholeDays > days(0) ? fmt::format("{}d ", wholeDays.count()) : "",
                       rest.hours() > 0h ? fmt::format("{}h ", rest.hours().count()) : "", rest.minutes().count(),
                       rest.seconds().count());
}

bool IsDayPassed(UtcTime date) {
    // A full 24 hours must have gone by; a new calendar day is not enough.
    return Time::UtcNow() - date >= 24h;
}

double GetHoursPassed(UtcTime date) {
    return duration<double, std::ratio<3600>>(Time::UtcNow() - date).count();
}

void SaveDateTimePrefs(std::string_view key, UtcTime date) {
    const auto ticks = static_cast<uint64_t>(Ticks(date - kFirstDay).count());
    Prefs::SetString(key, std::to_string(static_cast<int64_t>(ticks | kLocalKind)));
}

bool IsDateTimeSaved(std::string_view key) {
    // A damaged value counts as none: present, it would report a date saved that no load can give back.
    return StoredDate(key).has_value();
}

UtcTime LoadDateTimePrefs(std::string_view key, bool saveNow) {
    return StoredDate(key).value_or(Time::UtcNow() + (saveNow ? 0h : 24h));
}

UtcTime RefreshDateTime(UtcTime date, std::string_view key) {
    // Moves the date by whole days: one from three local days ago advances by exactly 72 hours,
    // and a future one moves back.
    const UtcTime today = date + (LocalDayOf(Time::UtcNow()) - LocalDayOf(date));
    SaveDateTimePrefs(key, today);
    return today;
}

} // namespace DateTimeUtility

/*
 * Finds one timestamp in a JSON answer by pattern, and falls back to the device's clock when its
 * parts make no valid date and time.
 */
#include "foundation/time/GlobalTime.h"

#include <regex>

using namespace std::chrono;

UtcTime GlobalTime::ParseAPIDate(std::string_view input) {
    static const std::regex kDate(
        R"re("currentDateTime":"([0-9]{4})-([0-9]{2})-([0-9]{2})T([0-9]{2}):([0-9]{2})(?::([0-9]{2}))?Z")re");
    std::match_results<std::string_view::const_iterator> match;
    if (!std::regex_search(input.begin(), input.end(), match, kDate))
        return Time::UtcNow();
    const auto part = [&](int index) { return match[index].matched ? std::stoi(match[index].str()) : 0; };
    const year_month_day day{year(part(1)), month(part(2)), std::chrono::day(part(3))};
    // The pattern checks only digits, so 2024-02-30 is caught here. A leap second of 60 passes and
    // rolls into the next minute.
    if (!day.ok() || part(4) > 23 || part(5) > 59 || part(6) > 60)
        return Time::UtcNow();
    return sys_days(day) + hours(part(4)) + minutes(part(5)) + seconds(part(6));
}

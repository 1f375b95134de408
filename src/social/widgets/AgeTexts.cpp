#include "social/widgets/AgeTexts.h"

#include "engine/core/Time.h"
#include "foundation/time/DateTimeUtility.h"

#include <fmt/format.h>

namespace AgeTexts {
namespace {

using namespace std::chrono;

sys_seconds ToTime(std::int64_t time) {
    return sys_seconds(seconds(time));
}

std::string InLargestUnit(milliseconds span, std::string_view minutesUnit) {
    if (span > days(1))
        return fmt::format("{}d", duration_cast<days>(span).count());
    if (span > hours(1))
        return fmt::format("{}h", duration_cast<hours>(span).count());
    // The device's clock may be a little behind the server's.
    return fmt::format("{}{}", std::max(duration_cast<minutes>(span), minutes(0)).count(), minutesUnit);
}

} // namespace

std::string GetLastLoginString(std::int64_t time) {
    return time == 0 ? "" : "Last login: " + InLargestUnit(Time::UtcNow() - ToTime(time), " min") + " ago";
}

std::string GetExpirationString(std::int64_t time) {
    return "Expires in " + InLargestUnit(ToTime(time) - Time::UtcNow(), "m");
}

// From the device's wall clock to the start of the reset's date. Well ahead of UTC that date may have begun more than a
// day before, which reads as today too rather than as "-1 Days".
std::string GetDeclaredString(std::int64_t reset) {
    const UtcTime now = Time::UtcNow();
    const auto daysLeft =
        duration_cast<days>(floor<days>(ToTime(reset)) - (now + DateTimeUtility::GetLocalOffset(now))).count();
    return daysLeft <= 0 ? "Declared: Today" : fmt::format("Declared In: {} Days", daysLeft);
}

} // namespace AgeTexts

/*
 * Answers a live title data key with the seasonal event that runs today and the day it ends, or
 * with nothing when none runs. Every lookup walks the content's list in order by the call's clock,
 * so the first match wins where seasons overlap.
 */
#include "contract/SeasonalEventData.h"
#include "server/frame/Context.h"

namespace server {
namespace {

using namespace std::chrono;

sys_days ReadDay(const Json& date, year inYear) {
    return inYear / month(date.at("Month").get<unsigned>()) / day(date.at("Day").get<unsigned>());
}

/// The end of the event's season if it runs today. A season comes back every year, and may span New Year.
std::optional<sys_days> FindEnd(const Json& event, sys_days today) {
    const year thisYear = year_month_day(today).year();
    // On 2 January 2025, a season from 20 December to 5 January has yet to start this year; only
    // last year's start finds it.
    for (const year startYear : {thisYear, thisYear - years(1)}) {
        const sys_days start = ReadDay(event.at("Starts"), startYear);
        // An end on or before the start falls in the next year, so equal days make a season of a
        // full year.
        const bool spansNewYear = ReadDay(event.at("Ends"), startYear) <= start;
        const sys_days end = ReadDay(event.at("Ends"), startYear + years(spansNewYear ? 1 : 0));
        // The end day itself is already outside the season.
        if (start <= today && today < end)
            return end;
    }
    return std::nullopt;
}

std::optional<std::string> FindRunningEvent(Context& call) {
    for (const Json& event : call.GetContent().File("liveops/seasonal-events.json").at("Events")) {
        if (const auto end = FindEnd(event, floor<days>(call.Now()))) {
            const year_month_day date(*end);
            const std::string endDate =
                fmt::format("{}-{:02}-{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                            static_cast<unsigned>(date.day()));
            return Json(SeasonalEventData{event.at("Id"), endDate}).dump();
        }
    }
    return std::nullopt;
}

void Define(Registry& registry) {
    registry.LiveTitleData(GameStatics::KEY_SEASONAL_EVENT, FindRunningEvent);
}

const Topic SeasonsTopic("seasons", Define);

} // namespace
} // namespace server

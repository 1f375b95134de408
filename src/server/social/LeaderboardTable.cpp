/*
 * Loads the leaderboards from content and works out when each one next resets. The constructor
 * checks periods and prizes as it reads them and throws with the position in the file, so a bad
 * entry shows at loading and not when prizes are paid.
 */
#include "server/social/LeaderboardTable.h"

#include "server/frame/Content.h"

#include <fmt/format.h>
#include <map>

namespace server {

std::int64_t LeaderboardRules::GetNextReset(std::chrono::sys_seconds now) const {
    using namespace std::chrono;
    if (Resets == Period::Endless) {
        return 0;
    }
    const sys_days today = floor<days>(now);
    const year_month_day date(today);
    // The weekday difference is 0 to 6 days, so a Wednesday gives today + 7 - 2, the coming
    // Monday, and a Monday gives the one a week later, never today. Adding a month to December
    // carries into January of the next year.
    const sys_days reset = Resets == Period::Weekly ? today + weeks(1) - (weekday(today) - Monday)
                                                    : sys_days((date.year() / date.month() + months(1)) / 1);
    return sys_seconds(reset).time_since_epoch().count();
}

LeaderboardTable::LeaderboardTable(const Content& content) {
    using enum LeaderboardRules::Period;
    const std::map<std::string, LeaderboardRules::Period> periods{
        {"", Endless}, {"Weekly", Weekly}, {"Monthly", Monthly}};
    const std::map<std::string, CurrencyType> currencies{{"Soft", CurrencyType::Soft}, {"Hard", CurrencyType::Hard}};

    size_t index = 0;
    for (const Json& entry : content.File("social/leaderboards.json")) {
        const auto period = periods.find(entry.value("Period", ""));
        if (period == periods.end()) {
            throw std::runtime_error(
                fmt::format("content/social/leaderboards.json: [{}].Period: must be Weekly, Monthly or absent", index));
        }
        LeaderboardRules board{entry.at("Board"), entry.at("Title"), period->second, entry.value("WinnerKey", ""), {}};
        const Json prizes = entry.value("Prizes", Json::array());
        for (size_t row = 0; row < prizes.size(); ++row) {
            // The server pays these itself: a prize below 0 would take from the winners.
            const Json& prize = prizes.at(row);
            const std::string where = fmt::format("social/leaderboards.json: [{}].Prizes[{}]", index, row);
            // Each row starts where the last one ended: UpToRank 1, 3 and 10 give ranks 1, 2 to 3,
            // and 4 to 10. The search for a winner's prize relies on there being no gaps.
            const int firstRank = board.Prizes.empty() ? 1 : board.Prizes.back().MaxRank + 1;
            const int lastRank = Content::ReadCount(prize, "UpToRank", where);
            const Json name = prize.value("Currency", Json());
            // A missing or non-text Currency ends up as not found and gets the same error as an
            // unknown one.
            const auto currency = name.is_string() ? currencies.find(name.get<std::string>()) : currencies.end();
            if (lastRank < firstRank || currency == currencies.end()) {
                throw std::runtime_error(fmt::format("content/{}.{}", where,
                                                     lastRank < firstRank
                                                         ? "UpToRank: must be above the row before, and 1 or more"
                                                         : "Currency: must be Soft or Hard"));
            }
            board.Prizes.push_back({Content::ReadCount(prize, "Amount", where), currency->second, firstRank, lastRank});
        }
        Boards.push_back(std::move(board));
        ++index;
    }
}

} // namespace server

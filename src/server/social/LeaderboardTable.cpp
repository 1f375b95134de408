#include "server/social/LeaderboardTable.h"

#include "server/frame/Content.h"

#include <map>

namespace server {

std::int64_t LeaderboardRules::GetNextReset(std::chrono::sys_seconds now) const {
    using namespace std::chrono;
    if (Resets == Period::Endless) {
        return 0;
    }
    const sys_days today = floor<days>(now);
    const year_month_day date(today);
    const sys_days reset = Resets == Period::Weekly ? today + weeks(1) - (weekday(today) - Monday)
                                                    : sys_days((date.year() / date.month() + months(1)) / 1);
    return sys_seconds(reset).time_since_epoch().count();
}

LeaderboardTable::LeaderboardTable(const Content& content) {
    using enum LeaderboardRules::Period;
    const std::map<std::string, LeaderboardRules::Period> periods{
        {"", Endless}, {"Weekly", Weekly}, {"Monthly", Monthly}};
    const std::map<std::string, CurrencyType> currencies{{"Soft", CurrencyType::Soft}, {"Hard", CurrencyType::Hard}};

    for (const Json& entry : content.File("social/leaderboards.json")) {
        LeaderboardRules board{entry.at("Board"),
                               entry.at("Title"),
                               periods.at(entry.value("Period", "")),
                               entry.value("WinnerKey", ""),
                               {}};
        for (const Json& prize : entry.value("Prizes", Json::array())) {
            const int firstRank = board.Prizes.empty() ? 1 : board.Prizes.back().MaxRank + 1;
            board.Prizes.push_back(
                {prize.at("Amount"), currencies.at(prize.at("Currency")), firstRank, prize.at("UpToRank")});
        }
        Boards.push_back(std::move(board));
    }
}

} // namespace server

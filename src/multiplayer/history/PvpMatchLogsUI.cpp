/*
 * Shows the player's past duels in a dialog, newest stored entry first. Open either shows the rows
 * already built or has FetchLogs ask the backend, whose success and failure both end in
 * CreateItems. That shared ending matters because it is what hides the process panel that
 * FetchLogs puts up.
 */
#include "multiplayer/history/PvpMatchLogsUI.h"

#include "contract/GameStatics.h"
#include "contract/JsonText.h"
#include "contract/PvpMatchLog.h"
#include "engine/core/Time.h"
#include "foundation/popups/ProcessPanelUI.h"
#include "foundation/text/GameColors.h"
#include "session/gateway/BackendAPI.h"
#include "session/login/BackendAuthentication.h"

#include <fmt/format.h>
#include <iomanip>
#include <sstream>

namespace {

constexpr const char* Title = "Match History";

// Gives nothing for text that does not fit the format. The tm fields count years from 1900 and
// months from 0, so March is read as 2 and becomes 3.
std::optional<std::chrono::sys_seconds> ParseUtcDate(const std::string& text) {
    using namespace std::chrono;
    std::tm date{};
    if (!(std::istringstream(text) >> std::get_time(&date, "%Y-%m-%dT%H:%M:%SZ")))
        return std::nullopt;
    return sys_days(year(date.tm_year + 1900) / (date.tm_mon + 1) / date.tm_mday) + hours(date.tm_hour) +
           minutes(date.tm_min) + seconds(date.tm_sec);
}

ui::Props GetRow(const PvpMatchLog& record) {
    const bool win = Find<BackendAuthentication>()->IsMe(record.Winner);
    // The plus flag writes the sign of gains too, so a win worth 12 reads "Win (+12)".
    const std::string result = fmt::format("{} ({:+})", win ? "Win" : "Loss", record.GetEloChange(win));
    return {{"win", win},
            {"opponent", win ? record.MatchData.LoserName : record.MatchData.WinnerName},
            {"time", PvpMatchLogsUI::GetTimeFromMatch(record)},
            {"result", GameColors::GetStringColored(result, win ? GameColors::ALLY_COLOR_STRING
                                                                : GameColors::HOSTILE_COLOR_STRING)}};
}

} // namespace

void PvpMatchLogsUI::Open() {
    // Rows once built are kept and not fetched again. After an empty or failed fetch the flag
    // stays false, so the next opening asks again.
    if (m_HasRows) {
        ShowDialog();
        return m_List.ScrollTo(0);
    }
    // Clears the empty state before the dialog shows, so that it does not claim an empty history
    // while the fetch is running.
    m_View.Set({{"title", Title}, {"empty", false}});
    ShowDialog();
    FetchLogs();
}

void PvpMatchLogsUI::FetchLogs() {
    Find<ProcessPanelUI>()->Show();
    const auto onResult = [this](const DataResult& data) {
        CreateItems(data.Find(GameStatics::KEY_PVP_LOGS).value_or(""));
    };
    Find<BackendAPI>()->GetUserReadOnlyData(Find<BackendAuthentication>()->GetPlayerId(), {GameStatics::KEY_PVP_LOGS},
                                            {this, onResult}, {this, [this] { CreateItems({}); }});
}

void PvpMatchLogsUI::CreateItems(const std::string& storedLogs) {
    Find<ProcessPanelUI>()->Hide();
    // A record that cannot be parsed counts as an empty history.
    const PvpMatchLogsData history = ParseRecord<PvpMatchLogsData>(storedLogs).value_or(PvpMatchLogsData{});
    std::vector<ui::Props> rows;
    // Walks the stored logs backwards, so the last one stored becomes the top row.
    std::transform(history.Logs.rbegin(), history.Logs.rend(), std::back_inserter(rows), GetRow);
    m_HasRows = !rows.empty();
    m_View.Set({{"title", m_HasRows ? fmt::format("{} ({})", Title, rows.size()) : Title}, {"empty", !m_HasRows}});
    m_List.SetRows(rows);
}

std::string PvpMatchLogsUI::GetTimeFromMatch(const PvpMatchLog& record) {
    using namespace std::chrono;
    const std::optional<sys_seconds> date = ParseUtcDate(record.MatchDate);
    // An unreadable date, or one ahead of this clock, gives an empty text rather than a negative
    // age.
    if (!date || *date > Time::UtcNow())
        return {};
    const auto span = Time::UtcNow() - *date;
    // Each larger unit starts at two, and the count is rounded down: 47 hours reads "47h", 71
    // hours "2d", 119 minutes "119m" and 30 seconds "0m".
    if (span >= days(2))
        return fmt::format("{}d", floor<days>(span).count());
    if (span >= hours(2))
        return fmt::format("{}h", floor<hours>(span).count());
    return fmt::format("{}m", floor<minutes>(span).count());
}

#pragma once

#include "contract/BackendRecords.h"
#include "contract/social/Leaderboard.h"
#include "engine/ui/Widgets.h"

#include <optional>

/// The handle to a LeaderboardList.qml: fetches a board, shows its rows or why there are none, and opens profiles.
class LeaderboardList : public ui::List {
public:
    /// Raised with null when the fetch failed.
    Event<const LeaderboardResult*> OnFetched;

    /// The window brings the player's row to the start of its view and marks the previous winner's row. The single
    /// panel scrolls to the player's row in its own place among the rows (the first row at the top, the last at the
    /// bottom), and on the pet board shows each player's best pet beside the score.
    enum class Panel { Window, Single };

    LeaderboardList(ui::View& view, std::string name, Panel panel);

    /// Only one fetch runs at a time; another is ignored.
    void Fetch(Leaderboard board, bool friendsOnly);
    bool IsDoingRequest() const { return m_IsDoingRequest; }
    Leaderboard GetLeaderboard() const { return m_Leaderboard; }
    /// Empty when the board has none.
    std::string GetPreviousWinnerId() const;
    /// The list's vertical place for the player's row when placed `InPlace`, from 1 (the top) to 0 (the bottom).
    static double GetScrollPosition(int myRow, int rowCount);

private:
    void Show(const LeaderboardResult& result);
    void Finish(const LeaderboardResult* result, std::string_view status);
    void ScrollToPlace(std::optional<int> myRow, int rowCount);
    ui::Props Describe(const LeaderboardEntry& entry) const;
    std::string GetResultIcon(const PlayerProfile& profile) const;

    Panel m_Panel;
    Leaderboard m_Leaderboard = Leaderboard::Elo_Score;
    std::vector<LeaderboardEntry> m_Entries;
    bool m_IsDoingRequest = false;
};

#include "social/leaderboards/LeaderboardSingleUI.h"

#include "social/leaderboards/LeaderboardCatalog.h"

void LeaderboardSingleUI::Open(Leaderboard board) {
    m_List.Fetch(board, false);
    m_View.Set("title", LeaderboardCatalog::Get(m_List.GetLeaderboard()).Title);
    ShowDialog();
}

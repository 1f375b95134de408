#pragma once

#include "foundation/backkey/BackPressMono.h"
#include "modes/menu/MenuDocks.h"
#include "modes/menu/MenuEntry.h"
#include "social/leaderboards/LeaderboardList.h"

/// The leaderboard window: one board at a time, of all players or of friends, with its prizes and previous winner.
class BackendLeaderboard : public BackPressMono {
public:
    void Open(Leaderboard board = Leaderboard::Elo_Score);
    void Close();
    std::function<void()> GetBackPressAction() override;

private:
    void OnCreate() override;
    void FetchLeaderboard(Leaderboard board);
    void OnFetched(const LeaderboardResult* result);
    void RefreshRewards(std::int64_t nextReset);
    void FindPreviousWinner(const std::vector<LeaderboardEntry>& entries);
    void ShowPreviousWinner(const PlayerProfile& profile);

    MenuEntry m_Entry{MenuDocks::Leaderboards, "Ranks", "rewards/trophy"};
    ui::View m_View{"social/leaderboards/BackendLeaderboard.qml", ui::Layer::Screen};
    ui::Button m_Back{m_View, "back"};
    ui::List m_Categories{m_View, "categories"};
    ui::Toggle m_FriendsOnly{m_View, "friendsOnly"};
    ui::List m_Rewards{m_View, "rewards"};
    LeaderboardList m_List{m_View, "entries"};
};

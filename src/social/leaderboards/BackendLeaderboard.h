/*
 * Declares the menu page that joins a dock entry, a leaderboard list and the category, friends and
 * prize widgets around it. The list reports back through its event and holds the board and its
 * entries, so the page stores neither.
 */
#pragma once

#include "foundation/backkey/MenuPage.h"
#include "modes/menu/MenuDocks.h"
#include "modes/menu/MenuEntry.h"
#include "social/leaderboards/LeaderboardList.h"

/// The leaderboard window: one board at a time, of all players or of friends, with its prizes and previous winner.
class BackendLeaderboard : public MenuPage {
public:
    int GetId() const override { return 6; }
    BackendLeaderboard() : MenuPage("social/leaderboards/BackendLeaderboard.qml") {}

    void Open(Leaderboard board = Leaderboard::Elo_Score);

private:
    void OnCreate() override;
    void FetchLeaderboard(Leaderboard board);
    // A null `result` stands for a failed fetch: the toggle is unlocked, and prizes and winner
    // stay empty.
    void OnFetched(const LeaderboardResult* result);
    void RefreshRewards(std::int64_t nextReset);
    void FindPreviousWinner(const std::vector<LeaderboardEntry>& entries);
    void ShowPreviousWinner(const PlayerProfile& profile);

    MenuEntry m_Entry{MenuDocks::Leaderboards, "Ranks", "rewards/trophy"};
    ui::List m_Categories{m_View, "categories"};
    ui::Toggle m_FriendsOnly{m_View, "friendsOnly"};
    ui::List m_Rewards{m_View, "rewards"};
    LeaderboardList m_List{m_View, "entries", LeaderboardList::Panel::Window};
};

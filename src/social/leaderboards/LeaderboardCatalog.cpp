/*
 * Builds the catalog of leaderboard looks from a content file, in the file's order, and checks it
 * against the enum so that lookups by board can count on a match.
 */
#include "social/leaderboards/LeaderboardCatalog.h"

#include "engine/content/Content.h"

LeaderboardCatalog::LeaderboardCatalog() {
    const ContentNode file = Content::Load("social/leaderboards.json");
    for (const ContentNode& node : file.Items()) {
        m_Boards.push_back({node.Get<Leaderboard>("Board"), node.Get<std::string>("Title"), node["Icon"].Sprite(),
                            node.Get<std::string>("WinnerKey", "")});
    }
    for (const Leaderboard board : EnumValues<Leaderboard>()) {
        // Catches both a board left out (0) and one listed twice (2).
        if (std::ranges::count(m_Boards, board, &LeaderboardLook::Board) != 1)
            file.Fail(EnumName(board) + " must be listed once");
    }
}

const std::vector<LeaderboardLook>& LeaderboardCatalog::All() {
    return Content::Catalog<LeaderboardCatalog>().m_Boards;
}

const LeaderboardLook& LeaderboardCatalog::Get(Leaderboard board) {
    // Dereferenced without a test for the end, relying on the constructor's check.
    return *std::ranges::find(All(), board, &LeaderboardLook::Board);
}

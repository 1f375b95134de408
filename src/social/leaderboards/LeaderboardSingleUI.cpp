/*
 * Shows a single board in a popup view over the current screen and raises `OnOpened` when its
 * visibility changes.
 */
#include "social/leaderboards/LeaderboardSingleUI.h"

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "social/leaderboards/LeaderboardCatalog.h"

void LeaderboardSingleUI::OnCreate() {
    m_Close.OnClicked.Subscribe(this, [this] { OpenClick(false); });
}

void LeaderboardSingleUI::Open(Leaderboard board) {
    if (!m_List.IsDoingRequest())
        Log::Info("[LeaderboardSingleUI] Fetch {}", EnumName(board));
    m_List.Fetch(board, false);
    // Asks the list for its board, because a fetch ignored while another runs leaves the earlier
    // board in place.
    m_View.Set("title", LeaderboardCatalog::Get(m_List.GetLeaderboard()).Title);
    OpenClick(true);
}

void LeaderboardSingleUI::OpenClick(bool open) {
    // Opening it twice raises one event.
    if (open == IsShown())
        return;
    m_View.SetVisible(open);
    OnOpened.Raise(open, *this);
}

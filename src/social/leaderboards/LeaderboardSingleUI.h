#pragma once

#include "foundation/popups/ModalDialog.h"
#include "social/leaderboards/LeaderboardList.h"

/// The top 100 of one leaderboard, in a dialog over the screen that it belongs to.
class LeaderboardSingleUI : public ModalDialog {
public:
    LeaderboardSingleUI() : ModalDialog("social/leaderboards/LeaderboardSingleUI.qml") {}

    void Open(Leaderboard board);

private:
    bool ClosesOnBack() const override { return false; }

    LeaderboardList m_List{m_View, "entries", LeaderboardList::Panel::Single};
};

#pragma once

#include "engine/ui/Widgets.h"
#include "foundation/backkey/BackPressMono.h"
#include "foundation/popups/IMenuCover.h"
#include "social/leaderboards/LeaderboardList.h"

/// The top 100 of one leaderboard, in a dialog over the screen that it belongs to. It is a menu of the back key's
/// stack that the key only takes off: its close button closes it.
class LeaderboardSingleUI : public BackPressMono, public IMenuCover {
public:
    int GetId() const override { return 11; }
    std::function<void()> GetBackPressAction() override { return {}; }
    bool CoversMenu() const override { return IsShown(); }
    bool IsShown() const { return m_View.IsVisible(); }

    /// Opens it on `board`.
    void Open(Leaderboard board);
    void OpenClick(bool open);

private:
    void OnCreate() override;

    ui::View m_View{"social/leaderboards/LeaderboardSingleUI.qml", ui::Layer::Popup};
    ui::Button m_Close{m_View, "close"};
    LeaderboardList m_List{m_View, "entries", LeaderboardList::Panel::Single};
};

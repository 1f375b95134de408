/*
 * Keeps a fixed row of notices, each with a test that decides whether its button shows. The
 * constructor lays out the entries, Add gives an entry its test and action by name, and Rows runs
 * the tests anew at each refresh. Events from the chests and the menus come back to RefreshItems
 * by way of RefreshIfActive.
 */
#include "modes/adventure/notices/AdventureNotifyUI.h"

#include "engine/core/Log.h"
#include "foundation/backkey/BackPressMono.h"
#include "hero/menu/CharacterUI.h"
#include "liveops/levels/LevelRewardsUI.h"
#include "modes/adventure/Adventure.h"
#include "rewards/chests/Chests.h"
#include "rewards/chests/ChestsUI.h"
#include "session/startup/SceneLoader.h"
#include <array>

namespace {

/// The notices of the row, in its order, as it is laid out; the component that owns each gives it the rest.
constexpr std::array<std::array<const char*, 3>, 3> kLayout{{
    {"chestNotice", "Chests", "rewards/chest-wood"},
    {"freePackNotice", "Free pack", "rewards/gift"},
    {"levelRewardNotice", "Rewards", "rewards/experience"},
}};

} // namespace

// The entries exist from construction on, so another component's OnCreate can call Add before this
// one's own has run.
AdventureNotifyUI::AdventureNotifyUI() {
    for (const auto& [name, caption, sprite] : kLayout)
        m_Notices.push_back({.Name = name, .Caption = caption, .Sprite = sprite});
    // Its buttons are made with the scene, all hidden, so that starting only shows those that are due.
    m_Items.SetRows(Rows());
}

// An unknown name is logged and dropped, and a second call for the same name replaces the first.
// The row isn't redrawn here, so a change shows at the next refresh.
void AdventureNotifyUI::Add(std::string_view name, std::function<bool()> canShow, Callback<> open) {
    const auto notice = std::ranges::find(m_Notices, name, &AdventureNotifyItem::Name);
    if (notice == m_Notices.end()) {
        Log::Error("the adventure's notices lay out no \"{}\"", name);
        return;
    }
    notice->CanShow = std::move(canShow);
    notice->Open = std::move(open);
}

std::vector<ui::Props> AdventureNotifyUI::Rows() const {
    std::vector<ui::Props> rows;
    // Hidden notices get a row too, which keeps a row's index equal to its place in m_Notices for
    // the picked handler. A notice without a test yet counts as hidden, because calling an empty
    // std::function would throw.
    for (const AdventureNotifyItem& notice : m_Notices) {
        rows.push_back({{"name", notice.Name},
                        {"caption", notice.Caption},
                        {"sprite", notice.Sprite},
                        {"shown", notice.CanShow && notice.CanShow()}});
    }
    return rows;
}

void AdventureNotifyUI::RefreshItems() {
    m_Items.SetRows(Rows());
}

void AdventureNotifyUI::OnCreate() {
    Add("chestNotice", [] { return Find<Chests>()->GetTotalChests() > 0; },
        {this, [] { Find<ChestsUI>()->OpenChestsPanelClick(true); }});

    m_Items.On("picked", this, [this](int index) { m_Notices.at(index).Open(); });
    Find<Chests>()->OnChestsUpdated.Subscribe(this, &AdventureNotifyUI::RefreshIfActive);
    Find<ChestsUI>()->OnChestPanelOpened.Subscribe(this, &AdventureNotifyUI::RefreshOnClose);
    Find<LevelRewardsUI>()->OnOpened.Subscribe(this, [this](bool isOpen, BackPressMono&) { RefreshOnClose(isOpen); });
    Find<CharacterUI>()->OnOpened.Subscribe(this, [this](bool isOpen, BackPressMono&) { RefreshOnClose(isOpen); });
}

void AdventureNotifyUI::OnEnable() {
    RefreshItems();
}

void AdventureNotifyUI::OnStart() {
    // The tests run again after a battle, while the view is shown in either case, even if no
    // notice is due.
    if (SceneLoader::PreviousSceneName() == Adventure::kSceneName)
        RefreshItems();
    m_View.Show();
}

void AdventureNotifyUI::RefreshOnClose(bool isOpen) {
    if (!isOpen)
        RefreshIfActive();
}

// Nothing is lost by skipping a disabled row: OnEnable refreshes it when it is switched on again.
void AdventureNotifyUI::RefreshIfActive() {
    if (IsEnabled())
        RefreshItems();
}

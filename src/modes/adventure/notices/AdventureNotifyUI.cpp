#include "modes/adventure/notices/AdventureNotifyUI.h"

#include "engine/core/Log.h"
#include "foundation/backkey/BackPressMono.h"
#include "rewards/chests/Chests.h"
#include "rewards/chests/ChestsUI.h"
#include <array>

namespace {

/// The notices of the row, in its order, as it is laid out; the component that owns each gives it the rest.
constexpr std::array<std::array<const char*, 3>, 3> kLayout{{
    {"chestNotice", "Chests", "rewards/chest-wood"},
    {"freePackNotice", "Free pack", "rewards/gift"},
    {"levelRewardNotice", "Rewards", "rewards/experience"},
}};

} // namespace

AdventureNotifyUI::AdventureNotifyUI() {
    for (const auto& [name, caption, sprite] : kLayout)
        m_Notices.push_back({.Name = name, .Caption = caption, .Sprite = sprite});
    // Its buttons are made with the scene, all hidden, so that starting only shows those that are due.
    m_Items.SetRows(Rows());
}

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
    Find<Chests>()->OnChestsUpdated.Subscribe(this, &AdventureNotifyUI::RefreshItems);
    Find<ChestsUI>()->OnChestPanelOpened.Subscribe(this, [this](bool) { RefreshItems(); });
    for (const Ref<BackPressMono>& menu : FindAll<BackPressMono>())
        menu->OnOpened.Subscribe(this, &AdventureNotifyUI::RefreshItems);
}

void AdventureNotifyUI::OnStart() {
    RefreshItems();
    m_View.Show();
}

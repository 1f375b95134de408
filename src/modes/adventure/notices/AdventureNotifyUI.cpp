#include "modes/adventure/notices/AdventureNotifyUI.h"

#include "foundation/backkey/BackPressMono.h"
#include "rewards/chests/Chests.h"
#include "rewards/chests/ChestsUI.h"

void AdventureNotifyUI::RefreshItems() {
    std::vector<ui::Props> rows;
    for (const AdventureNotifyItem& notice : m_Notices) {
        rows.push_back({{"name", notice.Name},
                        {"caption", notice.Caption},
                        {"sprite", notice.Sprite},
                        {"shown", notice.CanShow()}});
    }
    m_Items.SetRows(rows);
}

void AdventureNotifyUI::OnCreate() {
    Add({.Name = "chestNotice",
         .Caption = "Chests",
         .Sprite = "rewards/chest-wood",
         .CanShow = [] { return Find<Chests>()->GetTotalChests() > 0; },
         .Open = {this, [] { Find<ChestsUI>()->OpenChestsPanelClick(true); }}});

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

#include "rewards/chests/RarityInfoUI.h"

#include "rewards/obtainables/ObtainableCatalog.h"
#include "rewards/obtainables/ObtainableItem.h"

void RarityInfoUI::OnCreate() {
    m_Close.OnClicked.Subscribe(this, [this] { Open(false); });
}

void RarityInfoUI::Open(bool open) {
    std::vector<ui::Props> rows;
    for (const Obtainable& item : ObtainableCatalog::Instance().Items()) {
        if (const std::string odds = item->GetRarityString(); !odds.empty() && item->GetAmount() == 1)
            rows.push_back({{"icon", item->GetIcon()}, {"name", item->GetName()}, {"odds", odds}});
    }
    m_Items.SetRows(rows);
    m_View.SetVisible(open);
}

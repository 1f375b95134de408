#include "rewards/chests/RarityInfoUI.h"

#include "rewards/obtainables/ObtainableCatalog.h"
#include "rewards/obtainables/ObtainableItem.h"

void RarityInfoUI::Show() {
    std::vector<ui::Props> rows;
    for (const Obtainable& item : ObtainableCatalog::Instance().Items()) {
        if (const std::string odds = item->GetRarityString(); !odds.empty() && item->GetAmount() == 1)
            rows.push_back({{"icon", item->GetIcon()}, {"name", item->GetName()}, {"odds", odds}});
    }
    m_Items.SetRows(rows);
    ShowDialog();
}

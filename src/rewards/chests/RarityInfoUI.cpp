/*
 * Fills a dialog with the odds of the chests first and the eggs after them, building the rows anew
 * on each Show.
 */
#include "rewards/chests/RarityInfoUI.h"

#include "rewards/chests/Chest.h"
#include "rewards/chests/Chests.h"
#include "rewards/eggs/Eggs.h"
#include "rewards/obtainables/ObtainableCatalog.h"

void RarityInfoUI::Show() {
    std::vector<ui::Props> rows;
    const ObtainableCatalog& catalog = ObtainableCatalog::Instance();
    // Goes through the whole catalogue, so kinds that the player does not own are listed too.
    for (const auto& chest : catalog.AllChests())
        rows.push_back(
            {{"icon", chest->Sprite}, {"name", chest->ChestName}, {"odds", Find<Chests>()->GetRarityString(*chest)}});
    for (const auto& egg : catalog.EggTypes())
        rows.push_back(
            {{"icon", egg->MainSprite()}, {"name", egg->Name}, {"odds", Find<Eggs>()->GetRarityString(*egg)}});
    m_Items.SetRows(rows);
    ShowDialog();
}

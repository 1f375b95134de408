/*
 * Shows the player's shard count for one rarity and redraws it when another rarity is followed or
 * a count changes.
 */
#include "hero/pets/PetShardTrackerUI.h"

#include "hero/pets/PetShards.h"
#include "rewards/currency/CurrencyUIHelper.h"

PetShardTrackerUI::PetShardTrackerUI(const std::string& dock) : CounterUI(dock, PetShards::GetSprite(Rarity::Common)) {}

void PetShardTrackerUI::OnCreate() {
    // Refresh reads the followed rarity's count anew, whichever rarity the event was about.
    Find<PetShards>()->OnShardsUpdated.Subscribe(this, &PetShardTrackerUI::Refresh);
    Refresh();
}

void PetShardTrackerUI::Follow(Rarity rarity) {
    m_Rarity = rarity;
    Refresh();
}

void PetShardTrackerUI::Refresh() {
    m_View.Set("sprite", PetShards::GetSprite(m_Rarity));
    SetText(CurrencyUIHelper::FormatAmount(Find<PetShards>()->GetShards(m_Rarity)));
}

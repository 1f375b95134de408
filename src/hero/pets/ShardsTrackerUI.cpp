/*
 * Shows the sprite and the balance of one rarity of pet shards, starting with Common, and redraws
 * when the balance changes or Follow picks another rarity.
 */
#include "hero/pets/ShardsTrackerUI.h"

#include "hero/pets/PetShards.h"
#include "rewards/currency/CurrencyUIHelper.h"

ShardsTrackerUI::ShardsTrackerUI(const std::string& dock) : CounterUI(dock, PetShards::GetSprite(Rarity::Common)) {}

void ShardsTrackerUI::OnCreate() {
    Find<PetShards>()->OnShardsUpdated.Subscribe(this, &ShardsTrackerUI::Refresh);
    Refresh();
}

void ShardsTrackerUI::Follow(Rarity rarity) {
    m_Rarity = rarity;
    Refresh();
}

void ShardsTrackerUI::Refresh() {
    // Set each time along with the amount, since Follow may have changed the rarity.
    m_View.Set("sprite", PetShards::GetSprite(m_Rarity));
    SetText(CurrencyUIHelper::FormatAmount(Find<PetShards>()->GetShards(m_Rarity)));
}

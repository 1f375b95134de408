/*
 * Fills the upgrade dialog from the pet's present generation and passes a confirming click to the
 * caller's callback, which does the upgrade.
 */
#include "hero/pets/PetUpgradeUI.h"

#include "contract/ItemPrices.h"
#include "hero/pets/Pet.h"
#include "hero/pets/PetShards.h"

#include <fmt/format.h>

void PetUpgradeUI::OnCreate() {
    m_Cancel.OnClicked.Subscribe(this, &PetUpgradeUI::Hide);
    m_Confirm.OnClicked.Subscribe(this, [this] {
        // A click that arrives once the dialog is hidden must not start another upgrade.
        if (IsShown())
            m_OnConfirmed();
    });
}

void PetUpgradeUI::Show(const Pet& pet, Callback<> onConfirmed) {
    m_OnConfirmed = std::move(onConfirmed);
    m_View.Set("picture", pet.GetPortrait(pet.Generation + 1));
    m_Info.SetRichText(fmt::format(
        "Level up {} to generation {}{}", pet.Name, pet.Generation + 1,
        pet.IsMaxStatIncreaseGeneration() ? "\n<color=orange>(Only skill cast rate is increased!)</color>" : ""));
    // Hidden for Heroic, for which Pets also credits no shards back.
    m_Compensation.Set({{"visible", pet.Rarity != Rarity::Heroic},
                        {"sprite", PetShards::GetSprite(GetNextRarity(pet.Rarity))},
                        {"text", fmt::format("+{}", ItemPrices::GetPetCompensation(pet.Generation))}});
    // Going from generation 3 to 4 shows the price for 3, the same one that Pets deducts.
    m_Confirm.Set({{"costSprite", PetShards::GetSprite(pet.Rarity)},
                   {"cost", std::to_string(ItemPrices::GetPetLevelUp(pet.Generation))}});
    ShowDialog();
}

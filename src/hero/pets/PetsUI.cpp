/*
 * Fills the shared roster screen with pets: a grid of cards and the details of one pet. m_Order
 * holds the listed pets in card order and m_ShownPet the one in the details. Clicks change these
 * two or call into Pets, and Refresh redraws cards and details from the current state. A change of
 * the selected pet leads back to Refresh through OnPetSelected, an upgrade through the callback of
 * AwaitUpgrade.
 */
#include "hero/pets/PetsUI.h"

#include "engine/core/Log.h"
#include "foundation/audio/GameAudio.h"
#include "foundation/cards/ZoomedSkillCardUI.h"
#include "foundation/popups/TimedPopupUI.h"
#include "foundation/settings/NewUIHelper.h"
#include "foundation/text/Strings.h"
#include "hero/filters/FilterUtility.h"
#include "hero/pets/PetShards.h"
#include "hero/pets/PetUpgradeUI.h"
#include "hero/pets/Pets.h"
#include "hero/pets/ShardsTrackerUI.h"
#include "items/cells/StatLines.h"
#include "items/upgrades/PriceItemUI.h"
#include "skills/pets/PetAbility.h"
#include "social/leaderboards/LeaderboardSingleUI.h"

#include <fmt/format.h>

void PetsUI::OnCreate() {
    RosterScreen::OnCreate();
    m_Pets = Find<Pets>();
    m_Pets->OnPetSelected.Subscribe(this, &PetsUI::Refresh);
    m_Pets->OnNewPetAdded.Subscribe(this, [](const Pet& pet) { NewUIHelper::SetPetAsNew(pet.ID); });
    m_Ranks.SetVisible(true);
    m_Ranks.OnClicked.Subscribe(this, [] { Find<LeaderboardSingleUI>()->Open(Leaderboard::Pet_Level); });
    m_View.Set({{"glyph", "paw-print"}, {"hint", "Hatch eggs to find pets. One of them can follow you into battle."}});
}

void PetsUI::Open(bool open) {
    // The view has to be visible before OnSortOrderChanged runs, because Refresh does nothing on a
    // hidden one.
    ShowGrid(open);
    // With a pet still set here, the next Refresh would bring back the details that ShowGrid has
    // just hidden.
    m_ShownPet = nullptr;
    if (!open)
        return;
    OnSortOrderChanged();
    m_Grid.ScrollTo(0);
    // ShowPet passes over a locked pet, so the details stay hidden when the first card is not
    // owned.
    if (!m_Order.empty())
        ShowPet(*m_Order.front());
}

void PetsUI::ShowEntry(int petId) {
    if (const Pet* pet = m_Pets->GetOwnedPet(petId)) {
        GameAudio::PlaySound("pet-spawn");
        ShowPet(*pet);
        m_Grid.ScrollTo(static_cast<int>(std::ranges::find(m_Order, pet) - m_Order.begin()));
    }
}

void PetsUI::OnSortOrderChanged() {
    m_Order = FilterUtility::OrderPets(m_Pets->AllPets(), m_SelectedFilter, true);
    // Moves the selected pet to the front and keeps the others in order: 4, 2, 7 with 7 selected
    // becomes 7, 4, 2. ClickItem looks a row up in m_Order by its index, so a new order needs the
    // Refresh below.
    std::ranges::stable_partition(m_Order, [&](const Pet* pet) { return pet == m_Pets->SelectedPet(); });
    Refresh();
}

void PetsUI::ShowPet(const Pet& pet) {
    // A click on a locked card leaves the details as they were.
    if (m_Pets->IsLocked(pet))
        return;
    m_ShownPet = &pet;
    // Cleared before Refresh, which reads the mark again for the card.
    NewUIHelper::RemovePetNewState(pet.ID);
    Find<ShardsTrackerUI>()->Follow(pet.Rarity);
    Refresh();
}

// Compares pets by address, so the argument must be the object that Pets hands out and not a copy.
RosterEntry PetsUI::Describe(const Pet& pet) const {
    return {.WidgetName = "pet" + std::to_string(pet.ID),
            .Name = pet.Name,
            .Sprite = pet.Portrait() + "@icon",
            .Rarity = pet.Rarity,
            .Level = m_Pets->IsLocked(pet) ? 0 : pet.Generation,
            .LevelText = pet.GetGenerationText(),
            .GoesIntoBattle = &pet == m_Pets->SelectedPet(),
            .IsShown = &pet == m_ShownPet,
            .IsNew = NewUIHelper::IsNewPet(pet.ID)};
}

void PetsUI::Refresh() {
    if (!m_View.IsVisible())
        return;
    std::vector<ui::Props> cards;
    for (const Pet* pet : m_Order)
        cards.push_back(Describe(*pet).Describe());
    m_Grid.SetRows(cards);
    // Owned against listed pets: 3 owned with 10 listed reads "Pets (3/10)".
    m_View.Set("caption", fmt::format("Pets ({}/{})", m_Pets->GetPetsAmount(), m_Order.size()));
    if (m_ShownPet)
        RefreshDetails(*m_ShownPet);
}

void PetsUI::RefreshDetails(const Pet& pet) {
    const Ref<PetShards> shards = Find<PetShards>();
    m_Stats.SetRows(StatLines::Describe(pet.GetCurrentStats(), pet.GetStats(pet.Generation + 1)));
    m_Skills.SetRows({{{"card", SkillCardProps(pet.Ability->GetSkill())}, {"lockText", ""}}});
    m_AbilityNote.SetText(pet.Ability->GetDescription(pet.Generation));
    m_LevelUp.Set({{"visible", !pet.IsMaxGeneration()},
                   {"affordable", shards->HasEnoughShards(pet)},
                   {"costSprite", PetShards::GetSprite(pet.Rarity)},
                   {"cost", PriceItemUI::FormatOwnedOverPrice(shards->GetShards(pet.Rarity),
                                                              ItemPrices::GetPetLevelUp(pet.Generation))}});
    ShowDetails(Describe(pet));
}

// The index is ignored because RefreshDetails sets a single skill row.
void PetsUI::ClickSkill(int) {
    if (!m_ShownPet)
        return;
    const Ref<ZoomedSkillCardUI> card = Find<ZoomedSkillCardUI>();
    card->Show(m_ShownPet->Ability->GetSkill());
    card->CreateInfoItem("Pet Ability", m_ShownPet->Ability->GetDescription(m_ShownPet->Generation));
}

void PetsUI::SelectClick() {
    if (!m_ShownPet)
        return Log::Info("[PetsUI] SelectClick() no shown pet!");
    m_Pets->Select(*m_ShownPet);
}

void PetsUI::LevelUpClick() {
    if (m_ShownPet)
        Find<PetUpgradeUI>()->Show(*m_ShownPet, {this, &PetsUI::UpgradeClick});
}

void PetsUI::UpgradeClick() {
    // Kept apart from m_ShownPet, which may point to another pet or to none by the time the result
    // arrives.
    const Pet* pet = m_ShownPet;
    if (!pet)
        return;
    // The button's "affordable" is only a property for display, so the balance is checked here. On
    // failure the upgrade window stays open.
    if (!Find<PetShards>()->HasEnoughShards(*pet)) {
        Find<TimedPopupUI>()->LaunchError(Strings::AlertNotEnoughShards);
        return;
    }
    Find<PetUpgradeUI>()->Hide();
    m_Pets->UpgradePet(*pet, AwaitUpgrade(Strings::GenerationUpgraded, [pet] { return pet->Portrait(); }));
}

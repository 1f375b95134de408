/*
 * Keeps the hero and the pet on the main menu in step with the barber, the equipment and the pets.
 * Each of the four events leads to `RefreshFigures`, which reads the current state afresh.
 */
#include "modes/menu/MainMenu.h"

#include "entities/equipment/HeroSprite.h"
#include "hero/barber/Barber.h"
#include "hero/pets/Pets.h"
#include "items/equipment/Equipment.h"

void MainMenu::OnCreate() {
    Find<Barber>()->OnCharacterUpdated.Subscribe(this, &MainMenu::RefreshFigures);
    Find<Equipment>()->OnUpdated.Subscribe(this, &MainMenu::RefreshFigures);
    Find<Pets>()->OnPetSelected.Subscribe(this, &MainMenu::RefreshFigures);
    Find<Pets>()->OnPetUpgraded.Subscribe(this, &MainMenu::RefreshFigures);
    // Runs before the view is shown, so that the figures are already set.
    RefreshFigures();
    m_View.Show();
}

void MainMenu::RefreshFigures() {
    const Pet* pet = Find<Pets>()->SelectedPet();
    m_View.Set("hero", HeroSprite::Compose(Find<Barber>()->CurrentVisuals, Find<Equipment>()->GetEquippedItems()));
    // Without a selected pet the portrait is cleared.
    m_View.Set("pet", pet ? pet->Portrait() : "");
}

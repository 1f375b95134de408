/*
 * Draws the hero preview from the current look, equipment, pet, name and level, which it asks for
 * anew at each refresh. Opening or closing the character page sets the view's visibility, and
 * changes to look, equipment or pet trigger a redraw. While the view is hidden, a refresh does
 * nothing.
 */
#include "hero/builds/BuildPreviewUI.h"

#include "entities/equipment/HeroSprite.h"
#include "hero/barber/Barber.h"
#include "hero/menu/CharacterUI.h"
#include "hero/pets/Pets.h"
#include "items/equipment/Equipment.h"
#include "liveops/levels/Levels.h"
#include "session/player/PlayerData.h"

#include <fmt/format.h>

void BuildPreviewUI::OnCreate() {
    // Visibility must be set before the refresh, which returns at once for a hidden view. This
    // refresh also catches up on changes made while the page was closed.
    Find<CharacterUI>()->OnOpened.Subscribe(this, [this](bool open, BackPressMono&) {
        m_View.SetVisible(open);
        Refresh();
    });
    Find<Barber>()->OnCharacterUpdated.Subscribe(this, &BuildPreviewUI::Refresh);
    Find<Equipment>()->OnUpdated.Subscribe(this, &BuildPreviewUI::Refresh);
    Find<Pets>()->OnPetSelected.Subscribe(this, &BuildPreviewUI::Refresh);
    Find<Pets>()->OnPetUpgraded.Subscribe(this, &BuildPreviewUI::Refresh);
}

void BuildPreviewUI::Refresh() {
    if (!m_View.IsVisible())
        return;
    const Pet* pet = Find<Pets>()->SelectedPet();
    m_View.Set({{"hero", HeroSprite::Compose(Find<Barber>()->CurrentVisuals, Find<Equipment>()->GetEquippedItems())},
                {"pet", pet ? pet->Portrait() : ""},
                {"caption", fmt::format("{} · Lv {}", Find<PlayerData>()->PlayerName(), Find<Levels>()->GetLevel())}});
}

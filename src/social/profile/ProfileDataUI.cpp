/*
 * Fills the settings' profile block with the name and a list of progress lines gathered from the
 * game's systems. The whole block is rebuilt when the settings open or close and when the name
 * changes; other progress made in between shows at the next rebuild. The button beside the name
 * hands over to ProfileChangeNameUI, whose success comes back here through OnNameUpdated.
 */
#include "social/profile/ProfileDataUI.h"

#include "foundation/settings/SettingsUI.h"
#include "hero/pets/Pets.h"
#include "hero/skills/Skills.h"
#include "items/inventory/Inventory.h"
#include "items/orbs/Orbs.h"
#include "liveops/levels/Levels.h"
#include "modes/adventure/Adventure.h"
#include "modes/tower/TowerOfPower.h"
#include "session/player/PlayerData.h"
#include "social/profile/ProfileChangeNameUI.h"

namespace {

std::vector<std::string> DescribeProgress() {
    // The combined list of recipes and orbs counts the crafted orbs too, so they are subtracted
    // for the recipe line: 12 entries with 5 crafted orbs give 7 recipes. Both sizes are unsigned,
    // so the combined list must never be the shorter one.
    const size_t orbs = Find<Orbs>()->GetCraftedOrbs().size();
    const Inventory& inventory = *Find<Inventory>();
    return {fmt::format("Level: {}", Find<Levels>()->GetLevel()),
            fmt::format("Pets: {}", Find<Pets>()->GetPetsAmount()),
            fmt::format("Skills: {}", Find<Skills>()->GetUnlockedSkills().size()),
            fmt::format("Orbs: {}", orbs),
            fmt::format("Orb Recipes: {}", Find<Orbs>()->GetUnlockedRecipesAndOrbs().size() - orbs),
            fmt::format("Adventure: {}%", Find<Adventure>()->GetProgressPercentage()),
            fmt::format("Tower Floor: {}", Find<TowerOfPower>()->FloorRecord),
            fmt::format("Inventory: {}/{}", inventory.GetItems().size(), inventory.GetInventorySlots())};
}

} // namespace

void ProfileDataUI::OnCreate() {
    Find<SettingsUI>()->OnSettingsOpened.Subscribe(this, [this](bool open) {
        // Refreshed before the view is made visible, so that it does not open on old figures.
        RefreshData();
        m_View.SetVisible(open);
    });
    Find<PlayerData>()->OnNameUpdated.Subscribe(this, &ProfileDataUI::RefreshData);
    m_ChangeName.OnClicked.Subscribe(this, [] { Find<ProfileChangeNameUI>()->Open(); });
}

void ProfileDataUI::RefreshData() {
    m_View.Set({{"name", Find<PlayerData>()->PlayerName()}, {"lines", DescribeProgress()}});
}

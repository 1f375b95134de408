/*
 * Offers the player's crafted orbs, rarest first, with an entry for no orb at the top. Show builds
 * m_Choices and the rows in the same order, so that the index the list reports picks the right
 * orb, and stores the callback that a pick then calls.
 */
#include "items/orbs/OrbChoiceUI.h"

#include "foundation/text/Strings.h"
#include "foundation/tooltips/TooltipUI.h"
#include "items/inventory/Inventory.h"
#include "items/orbs/Orbs.h"
#include "items/orbs/OrbsHelper.h"
#include "skills/passives/PassiveSkill.h"

namespace {

// Show names the rows with this and ShowTooltip finds them again by the same name, such as
// chooseOrb12 for id 12.
std::string NameEntry(const PassiveSkill* orb) {
    return orb ? "chooseOrb" + std::to_string(orb->Id) : "chooseNoOrb";
}

} // namespace

void OrbChoiceUI::OnCreate() {
    m_List.On("held", this, &OrbChoiceUI::ShowTooltip);
    m_List.On("picked", this, [this](int index) {
        Hide();
        m_OnChosen(m_Choices.at(index));
    });
}

void OrbChoiceUI::Show(Callback<const PassiveSkill*> onChosen) {
    m_OnChosen = std::move(onChosen);
    m_Choices = Find<Orbs>()->GetCraftedOrbs();
    std::ranges::stable_sort(m_Choices, std::greater(), &PassiveSkill::Rarity);
    // Goes in after the sort, which reads Rarity through each pointer and would fail on null.
    // Rarities 0, 2, 1 end up as null, 2, 1, 0.
    m_Choices.insert(m_Choices.begin(), nullptr);

    std::vector<ui::Props> rows;
    for (const PassiveSkill* orb : m_Choices) {
        rows.push_back({{"widget", NameEntry(orb)},
                        {"orb", OrbsHelper::Describe(orb)},
                        {"name", orb ? orb->PassiveName : Strings::OrbEmptySocket},
                        {"rarity", orb ? static_cast<int>(orb->Rarity) : 0},
                        {"inUse", orb && Find<Inventory>()->IsOrbAttached(orb->Id)}});
    }
    m_List.SetRows(rows);
    ShowDialog();
}

void OrbChoiceUI::ShowTooltip(int index) {
    const PassiveSkill* orb = m_Choices.at(index);
    Find<TooltipUI>()->Show(orb->PassiveName, orb->GetShortDescription(), orb->Rarity,
                            ui::Locate(NameEntry(orb)).value_or(Rect()));
}

/*
 * Lists materials with icon, amount and a rarity frame, and explains one in a tooltip when it is
 * held. Open asks the derived class for its list through ListMaterials and keeps it in
 * m_Materials, from which both the rows and the tooltips are taken, so the two agree until the
 * next opening.
 */
#include "items/ores/MaterialsPanel.h"

#include "foundation/tooltips/TooltipUI.h"
#include "hero/menu/CharacterUI.h"
#include "hero/pets/PetShards.h"
#include "hero/skills/SkillShards.h"
#include "items/cells/SlotSprites.h"
#include "items/ores/Ores.h"
#include "items/upgrades/TierUpgradeKits.h"
#include "rewards/currency/CurrencyUIHelper.h"

MaterialsPanel::MaterialsPanel(std::string_view title) : ModalDialog("items/ores/MaterialsPanel.qml") {
    m_View.Set("title", title);
}

void MaterialsPanel::OnCreate() {
    m_View.On("held", this, &MaterialsPanel::ShowTooltip);
}

void MaterialsPanel::Open(bool open) {
    if (!open) {
        Hide();
        return;
    }
    m_Materials = ListMaterials();
    std::vector<ui::Props> rows;
    for (const Material& material : m_Materials)
        rows.push_back(
            {{"icon", material.Icon}, {"amount", material.Amount}, {"frame", SlotSprites::GetSlot(material.Rarity)}});
    m_Entries.SetRows(rows);
    ShowDialog();
}

void MaterialsPanel::ShowTooltip(int index) {
    const Material& material = m_Materials.at(index);
    // Row 3 is looked for as material3; if no such widget is found, an empty rectangle is passed.
    Find<TooltipUI>()->Show(material.Name, material.Description, material.Rarity,
                            ui::Locate("material" + std::to_string(index)).value_or(Rect()));
}

std::vector<MaterialsPanel::Material> MaterialsPanel::ListOres() {
    const Ref<Ores> ores = Find<Ores>();
    std::vector<Material> materials;
    for (const Ore& ore : ores->GetOres()) {
        const int amount = ores->GetAmount(ore.Id);
        materials.push_back({ore.Icon, amount, ore.GetName(), ore.GetDescription(amount), ore.Rarity});
    }
    // Stable, so ores of one rarity keep the order in which Ores lists them.
    std::ranges::stable_sort(materials, {}, &Material::Rarity);
    return materials;
}

void GatherablesUI::OnCreate() {
    // Subscribes the tooltip, which this override would otherwise lose.
    MaterialsPanel::OnCreate();
    CharacterUI::HideOnOpening(*this);
}

std::vector<MaterialsPanel::Material> GatherablesUI::ListMaterials() const {
    const int skillShards = Find<SkillShards>()->CurrentShards;
    // Skill shards, like the kits below, are given Common, which sets their frame and the
    // tooltip's rarity.
    std::vector<Material> materials{{CurrencyUIHelper::SkillShardSprite, skillShards, SkillShards::GetName(),
                                     SkillShards::GetDescription(skillShards), Rarity::Common}};
    for (const auto& [rarity, amount] : Find<PetShards>()->GetShards()) {
        materials.push_back({PetShards::GetSprite(rarity), amount, PetShards::GetName(rarity),
                             PetShards::GetDescription(amount), rarity});
    }
    const int kits = Find<TierUpgradeKits>()->CurrentKits();
    materials.push_back({TierUpgradeKits::kSprite, kits, TierUpgradeKits::GetName(),
                         TierUpgradeKits::GetDescription(kits), Rarity::Common});
    // The ores come sorted and stay one block at the end. The whole list is not sorted again, so a
    // Common ore may follow a rarer pet shard.
    std::ranges::copy(ListOres(), std::back_inserter(materials));
    return materials;
}

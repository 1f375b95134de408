/*
 * Adds the item screens and dialogs to a scene in one call: equipment, inventory, orbs, upgrades,
 * dismantling and materials. Its header only forward-declares SceneBuilder, so callers take in
 * none of the screens' headers.
 */
#include "items/ItemsSetup.h"

#include "engine/scene/Scenes.h"
#include "items/dismantle/ItemDismantlerUI.h"
#include "items/equipment/EquipmentDetailsUI.h"
#include "items/equipment/EquipmentUI.h"
#include "items/equipment/SelectedEquipmentUI.h"
#include "items/inventory/InventoryFullUI.h"
#include "items/inventory/InventorySlotsUI.h"
#include "items/inventory/InventoryUI.h"
#include "items/orbs/EquipmentOrbsUI.h"
#include "items/orbs/OrbChoiceUI.h"
#include "items/orbs/OrbCraftUI.h"
#include "items/orbs/OrbInfoUI.h"
#include "items/orbs/OrbsUI.h"
#include "items/ores/MaterialsPanel.h"
#include "items/upgrades/ItemUpgradeUI.h"
#include "items/upgrades/TierItemUpgradeUI.h"
#include "items/upgrades/UpgradePopupUI.h"

void AddItemScreens(SceneBuilder& scene) {
    scene.Add<EquipmentUI>();
    scene.Add<SelectedEquipmentUI>();
    scene.Add<InventoryUI>();
    scene.Add<InventorySlotsUI>();
    scene.Add<InventoryFullUI>();
    scene.Add<EquipmentDetailsUI>();
    scene.Add<EquipmentOrbsUI>();
    scene.Add<OrbChoiceUI>();
    scene.Add<ItemUpgradeUI>();
    scene.Add<TierItemUpgradeUI>();
    // EquipItemUI is not added here, yet its OnCreate uses this dialog without a check, so a scene
    // with the one needs the other as well.
    scene.Add<ItemDismantlerUI>();
    scene.Add<UpgradePopupUI>();
    scene.Add<OrbsUI>();
    scene.Add<OrbInfoUI>();
    scene.Add<OrbCraftUI>();
    scene.Add<OresUI>();
    scene.Add<GatherablesUI>();
}

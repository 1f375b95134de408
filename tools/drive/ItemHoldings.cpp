/*
 * Registers what the player owns in gear, ores, orbs, pets and companions, each as JSON under its
 * own name. The lambdas look up their manager in their own bodies, so building these
 * namespace-scope objects needs no manager yet. None of them passes a kind, so they all count as
 * lasting and belong to what `relaunch` compares.
 */
#include "drive/Holdings.h"
#include "hero/companions/CompanionsData.h"
#include "hero/pets/PetShards.h"
#include "hero/pets/Pets.h"
#include "items/equipment/Equipment.h"
#include "items/inventory/Inventory.h"
#include "items/orbs/Orbs.h"
#include "items/ores/Ores.h"
#include "items/upgrades/TierUpgradeKits.h"
#include "skills/passives/PassiveSkill.h"

namespace {

using Json = nlohmann::json;

// Keyed by the item's id, so the order of the inventory makes no difference to a comparison.
const DriveHolding kItems("items", [] {
    // Starts as an empty object because a default Json is null, and a player without items should
    // read as {}.
    Json items = Json::object();
    for (const OwnedItem& item : Find<Inventory>()->GetItems())
        items[item->Item->GetId()] = {{"rarity", item->Rarity}, {"tier", item->Tier}, {"orbs", item->GetOrbIds(false)}};
    return items;
});
const DriveHolding kSlots("inventorySlots", [] { return Find<Inventory>()->GetInventorySlots(); });
const DriveHolding kEquipment("equipment", [] { return Find<Equipment>()->GetItemIds(); });
const DriveHolding kKits("upgradeKits", [] { return Find<TierUpgradeKits>()->CurrentKits(); });

// The name is the key while the amount is looked up by id, so two ores of one name would share an
// entry.
const DriveHolding kOres("ores", [] {
    Json ores = Json::object();
    for (const Ore& ore : Find<Ores>()->GetOres())
        ores[ore.Name] = Find<Ores>()->GetAmount(ore.Id);
    return ores;
});

// Crafting a known recipe changes the value under the same key from "recipe" to "crafted", so it
// shows up as a difference.
const DriveHolding kOrbs("orbs", [] {
    Json orbs = Json::object();
    for (const auto& [orb, isCrafted] : Find<Orbs>()->GetUnlockedRecipesAndOrbs())
        orbs[std::to_string(orb->Id)] = isCrafted ? "crafted" : "recipe";
    return orbs;
});

// JSON keys are strings, hence the conversion of the number.
const DriveHolding kPets("pets", [] {
    Json generations = Json::object();
    for (const Pet* pet : Find<Pets>()->OwnedPets())
        generations[std::to_string(pet->ID)] = pet->Generation;
    return generations;
});
const DriveHolding kSelectedPet("selectedPet", [] { return Find<Pets>()->GetSelectedPetId(); });
const DriveHolding kPetShards("petShards", [] { return Find<PetShards>()->GetShards(); });

const DriveHolding kCompanions("companions", [] {
    Json levels = Json::object();
    for (const CompanionData* companion : Find<CompanionsData>()->GetCompanions())
        levels[std::to_string(companion->Companion->Id)] = companion->Level;
    return levels;
});
const DriveHolding kSelectedCompanions("selectedCompanions",
                                       [] { return Find<CompanionsData>()->GetSelectedCompanionIds(); });

} // namespace

/*
 * Unlocks pets, raises their generation for shards and raises companions' levels for soft
 * currency. Pets live in one record under KEY_PETS, which both pet functions read, change as a
 * local copy and write back through SavePets, so that the highest-pet statistics follow the
 * record. A companion's level is instead custom data on its inventory instance.
 */
#include "server/functions/GrowingKinds.h"
#include "server/functions/Materials.h"

#include <algorithm>

namespace server {
namespace {

std::optional<GrowthData> FindPet(const Context& call, int id) {
    return kPets.Find(call, ItemCatalog::kPetPrefix + std::to_string(id));
}

// Saves the record and raises the two statistics together. They change only when a pet passes the
// stored best, so a second pet that merely reaches the same generation does not replace the id. An
// empty list has no maximum and leaves them alone.
void SavePets(const Player& player, const PetsData& pets) {
    player.ReadOnlyData().SetJson(GameStatics::KEY_PETS, pets);
    const auto best = std::ranges::max_element(pets.Data, {}, &PetData::Generation);
    if (best != pets.Data.end() && best->Generation > player.Statistics().Get(GameStatics::KEY_HIGHEST_LEVEL_PET)) {
        player.Statistics().Set(GameStatics::KEY_HIGHEST_LEVEL_PET, best->Generation);
        player.Statistics().Set(GameStatics::KEY_HIGHEST_LEVEL_PET_ID, best->Id);
    }
}

Json UnlockPets(Context& call) {
    const Player& player = call.Caller();
    auto pets = ReadRecord<PetsData>(player, GameStatics::KEY_PETS);
    // Only a pet that is carried over from an older record starts above the first generation.
    const bool isCarriedOver = call.Args().Bool("initial") && player.UserData().Find(GameStatics::KEY_PETS);
    for (const Arguments& row : call.Args().Record("pets").Records("Data")) {
        const int id = row.Int("Id", 0, kMaxInt);
        Require(FindPet(call, id).has_value(), BackendErrorCode::ItemNotFound, "There is no such pet");
        // A generation above the cap is cut down to it, not refused.
        const int generation = std::min(row.Int("Generation", 1, kMaxInt), ItemPrices::kMaxPetGeneration);
        // Pets the player already has are left as they are, so unlocking again cannot reset a
        // generation. Without a carry-over, a row that says generation 3 is stored as 1.
        if (std::ranges::count(pets.Data, id, &PetData::Id) == 0)
            pets.Data.push_back({id, isCarriedOver ? generation : 1});
    }
    SavePets(player, pets);
    return Success();
}

Json IncreasePetLevel(Context& call) {
    const Player& player = call.Caller();
    const int id = call.Args().Int("petId", kMinInt, kMaxInt);
    const auto kind = FindPet(call, id);
    auto pets = ReadRecord<PetsData>(player, GameStatics::KEY_PETS);
    const auto pet = std::ranges::find(pets.Data, id, &PetData::Id);
    // The kind must be known before its rarity is read, and a pet at the cap is turned away before
    // a price is looked up.
    if (!kind || pet == pets.Data.end() || pet->Generation >= ItemPrices::kMaxPetGeneration)
        return Success(false);
    const Rarity rarity = kind->Base.Rarity;
    // The price and the compensation below both depend on the generation before the step, so the
    // increment has to come after them.
    const int price = ItemPrices::GetPetLevelUp(pet->Generation);
    if (GetPetShards(player, rarity) < price)
        return Success(false);

    AddPetShards(player, rarity, -price);
    // Shards come back in the next rarity up. Heroic pets get none, so GetNextRarity is not asked
    // about Heroic here.
    const int shardsBack = rarity == Rarity::Heroic ? 0 : ItemPrices::GetPetCompensation(pet->Generation);
    if (shardsBack > 0)
        AddPetShards(player, GetNextRarity(rarity), shardsBack);
    ++pet->Generation;
    SavePets(player, pets);
    return {{"success", true}, {"shards", shardsBack}};
}

Json UpgradeCompanionLevel(Context& call) {
    const Player& player = call.Caller();
    const int level = call.Args().Int("currentLevel", 0, kMaxInt);
    const auto companion = FindOwnedKind(call, kCompanions);
    // An instance without a stored level counts as level 1. The caller's level must match the
    // stored one, so a repeated request cannot pay for a second step: after 3 has become 4,
    // another request with 3 fails here.
    if (!companion || companion->Instance.GetInt(GameStatics::KEY_LEVEL, 1) != level ||
        level >= ItemPrices::kMaxCompanionLevel)
        return Success(false);
    const int price = ItemPrices::GetCompanionLevelUp(companion->Kind.Base.Rarity, level);
    // The last check, because it already takes the money when it succeeds.
    if (!player.Currencies().TrySpend(GameStatics::KEY_SOFT_CURRENCY, price))
        return Success(false);
    player.Inventory().SetCustomData(companion->Instance.ItemInstanceId, GameStatics::KEY_LEVEL,
                                     std::to_string(level + 1));
    return Success();
}

void Define(Registry& registry) {
    kPets.List(registry, "pets/pets.json");
    kCompanions.List(registry, "companions/companions.json");
    registry.WritableReadOnlyData(GameStatics::KEY_COMPANIONS);
    registry.ServerFunction(BackendFunctions::UnlockPets, UnlockPets);
    registry.ServerFunction(BackendFunctions::PetIncreaseLevel, IncreasePetLevel);
    registry.ServerFunction(BackendFunctions::UpgradeCompanionLevel, UpgradeCompanionLevel);
}

const Topic PetsAndCompanionsTopic("pets-and-companions", Define);

} // namespace
} // namespace server

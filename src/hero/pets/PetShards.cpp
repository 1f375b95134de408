/*
 * Keeps the player's shard counts as the server last reported them, adjusted by local changes.
 * Login replaces all counts without raising an event; adding and removing raise one with the new
 * count.
 */
#include "hero/pets/PetShards.h"

#include "contract/GameStatics.h"
#include "contract/ItemPrices.h"
#include "contract/JsonText.h"
#include "engine/core/Enum.h"
#include "hero/pets/Pet.h"
#include "session/login/BackendAuthentication.h"

void PetShards::OnCreate() {
    Find<BackendAuthentication>()->SubscribePayload(this, &PetShards::OnAuthenticated);
}

void PetShards::OnAuthenticated(const CombinedInfo& info) {
    m_Shards.clear();
    const std::string record = info.FindReadOnlyData(GameStatics::KEY_PET_SHARDS).value_or("");
    // A missing or unreadable record leaves the player with no counts, which read as 0. If a
    // rarity is listed twice, the first entry holds.
    for (const PetShard& shard : ParseRecord<PetShardsData>(record).value_or(PetShardsData()).Data)
        m_Shards.emplace(shard.Rarity, shard.Value);
}

std::string PetShards::GetSprite(Rarity rarity) {
    // Indexed by the number of the rarity, so 0 gives "steel". A new rarity needs a dye here, or
    // the index runs past the end.
    constexpr const char* kDyes[] = {"steel", "blue", "violet", "flame"};
    return std::string("rewards/pet-shard:teal=") + kDyes[static_cast<int>(rarity)];
}

std::string PetShards::GetName(Rarity rarity) {
    return EnumName(rarity) + " Shard";
}

std::string PetShards::GetDescription(int value) {
    return "Quantity: " + std::to_string(value) + "\nFound from: Eggs";
}

int PetShards::GetShards(Rarity rarity) const {
    const auto found = m_Shards.find(rarity);
    return found == m_Shards.end() ? 0 : found->second;
}

std::vector<PetShard> PetShards::GetShards() const {
    std::vector<PetShard> shards;
    for (const Rarity rarity : EnumValues<Rarity>())
        shards.push_back({rarity, GetShards(rarity)});
    return shards;
}

bool PetShards::HasEnoughShards(const Pet& pet) const {
    // The price goes by the generation the pet has now, not the one it would reach.
    return GetShards(pet.Rarity) >= ItemPrices::GetPetLevelUp(pet.Generation);
}

void PetShards::AddShardsLocal(Rarity rarity, int amount) {
    // A rarity without a count starts at 0, so adding 5 raises the event with 5.
    OnShardsUpdated.Raise(rarity, m_Shards[rarity] += amount);
}

void PetShards::RemoveShardsLocal(Rarity rarity, int amount) {
    if (const auto found = m_Shards.find(rarity); found != m_Shards.end())
        OnShardsUpdated.Raise(rarity, found->second -= amount);
}

Held PetShards::Keep() {
    return KeepValue(this, &PetShards::m_Shards, [](PetShards& self) {
        for (const auto& [rarity, count] : self.m_Shards)
            self.OnShardsUpdated.Raise(rarity, count);
    });
}

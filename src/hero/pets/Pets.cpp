/*
 * Tracks which pets the player owns, their generations and the selected one. Login fills a working
 * copy of the catalog from the server's records; after that, hatching and upgrading change the
 * copy and raise events. The owned list and the selection are pointers into that copy, so a change
 * to a pet shows in both. Hatching updates the local state along with its request to the server,
 * while an upgrade waits for the answer.
 */
#include "hero/pets/Pets.h"

#include "contract/GameStatics.h"
#include "contract/ItemPrices.h"
#include "contract/JsonText.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Prefs.h"
#include "engine/text/Text.h"
#include "foundation/settings/NewUIHelper.h"
#include "hero/pets/PetShards.h"
#include "multiplayer/feed/EventFeed.h"
#include "session/gateway/BackendAPI.h"
#include "session/login/BackendAuthentication.h"

namespace {

// The player's id is part of the key, so several players on one device each keep their own
// selection.
std::string GetSelectionKey() {
    return Find<BackendAuthentication>()->GetPlayerId() + "_pets_sl_";
}

/// The older form of the record, as in "3g2_5g1_".
PetsData ParseLegacyRecord(std::string_view record) {
    PetsData pets;
    for (const std::string& entry : GameStatics::SplitEntries(record)) {
        const size_t split = entry.find('g');
        const std::string_view fields(entry);
        // "3g2" becomes pet 3 at generation 2. An entry without a "g", such as "7", is pet 7 at
        // generation 1, and one whose id is not a number is dropped.
        if (const std::optional<int> id = Text::ParseInt(fields.substr(0, split))) {
            const auto generation =
                split == std::string::npos ? std::nullopt : Text::ParseInt(fields.substr(split + 1));
            pets.Data.push_back({*id, generation.value_or(1)});
        }
    }
    return pets;
}

} // namespace

// Other members point into this vector, so it must not grow or be reordered afterwards.
Pets::Pets() : m_AllPets(PetCatalog::Instance().All()) {}

void Pets::OnCreate() {
    Find<BackendAuthentication>()->SubscribePayload(this, &Pets::OnAuthenticated);
}

void Pets::OnAuthenticated(const CombinedInfo& info) {
    // Resets all generations to 1, so it must run before Own writes the player's generations.
    LoadCatalogStats();
    m_OwnedPets.clear();
    Own(ParseRecord<PetsData>(info.FindReadOnlyData(GameStatics::KEY_PETS).value_or("")).value_or(PetsData()));
    // The older record is read only when the newer one yields no pet. What it gives is sent to the
    // server, marked as initial.
    if (m_OwnedPets.empty())
        SaveUnlocked(Own(ParseLegacyRecord(info.FindUserData(GameStatics::KEY_PETS).value_or(""))), true);
    // Searches the owned list and so has to come last. A stored id that is not owned leaves no pet
    // selected, and no event is raised here.
    m_SelectedPet = GetOwnedPet(Prefs::GetInt(GetSelectionKey(), -1));
}

void Pets::LoadCatalogStats() {
    for (Pet& pet : m_AllPets)
        pet.Generation = 1;
    for (const CatalogItem& item : Find<BackendAuthentication>()->GetCatalogItems(GameStatics::PET_CLASS)) {
        Pet* pet = const_cast<Pet*>(GetPet(std::string_view(item.ItemId)));
        const auto growth = pet ? ItemCatalog::ParseGrowth(item.CustomData, GameStatics::DATA_JSON_KEY) : std::nullopt;
        // A catalog item without a matching pet or readable growth is passed over, and the pet
        // keeps the name and stats it had.
        if (!growth)
            continue;
        pet->Name = item.DisplayName;
        pet->Stats = GrowingStats(*growth);
    }
}

// Returns only the rows that were really added, so that callers save nothing twice. Unknown ids
// are skipped, and a generation below 1 is raised to 1: a row with pet 5 at 0 is owned, and
// returned, at 1.
PetsData Pets::Own(const PetsData& record) {
    PetsData added;
    for (const PetData& row : record.Data) {
        Pet* pet = FindPet(row.Id);
        // A pet named twice is owned once: listed twice, it would count twice and show twice on the pets screen.
        if (!pet || !IsLocked(*pet))
            continue;
        pet->Generation = std::max(row.Generation, 1);
        m_OwnedPets.push_back(pet);
        added.Data.push_back({pet->ID, pet->Generation});
    }
    return added;
}

void Pets::SaveUnlocked(const PetsData& record, bool initial) {
    if (!record.Data.empty())
        Find<BackendAPI>()->CloudUnlockPets(FormatRecord(record), initial);
}

std::vector<const Pet*> Pets::AllPets() const {
    std::vector<const Pet*> pets;
    for (const Pet& pet : m_AllPets)
        pets.push_back(&pet);
    return pets;
}

Pet* Pets::FindPet(int id) {
    return const_cast<Pet*>(GetPet(id));
}

const Pet* Pets::GetPet(int id) const {
    const auto found = std::ranges::find(m_AllPets, id, &Pet::ID);
    return found == m_AllPets.end() ? nullptr : &*found;
}

const Pet* Pets::GetPet(std::string_view catalogId) const {
    // The id is the part after the first underscore, so "a_12" finds pet 12. An id without an
    // underscore gives null.
    const std::vector<std::string> parts = Text::Split(catalogId, '_');
    return parts.size() < 2 ? nullptr : GetPet(Text::ParseInt(parts[1]).value_or(0));
}

const Pet* Pets::GetOwnedPet(int id) const {
    const auto found = std::ranges::find(m_OwnedPets, id, &Pet::ID);
    return found == m_OwnedPets.end() ? nullptr : *found;
}

bool Pets::HasNewPet() const {
    return std::ranges::any_of(m_OwnedPets, [](const Pet* pet) { return NewUIHelper::IsNewPet(pet->ID); });
}

std::string Pets::CountByRarity(bool locked) const {
    PetShardsData counts;
    for (const Rarity rarity : EnumValues<Rarity>()) {
        const auto isCounted = [&](const Pet& pet) { return pet.Rarity == rarity && IsLocked(pet) == locked; };
        // Each rarity gets a row, even with a count of 0. The shard record is borrowed because it
        // has the same pairs of rarity and number.
        counts.Data.push_back({rarity, static_cast<int>(std::ranges::count_if(m_AllPets, isCounted))});
    }
    return FormatRecord(counts);
}

const Pet* Pets::HatchPet(Rarity rarity) {
    std::vector<const Pet*> candidates = AllPets();
    // Only pets the player lacks can hatch, so once all of a rarity are owned the result is null.
    std::erase_if(candidates, [&](const Pet* pet) { return pet->Rarity != rarity || !IsLocked(*pet); });
    if (candidates.empty())
        return nullptr;
    const Pet* pet = Dice().Pick(candidates);
    // Owning comes before the event, so that its listeners already find the pet among the owned
    // ones.
    SaveUnlocked(Own({{{pet->ID, 1}}}), false);
    EventFeed::Announce(" unlocked pet ", pet->Name, pet->Rarity, {}, EventFeed::Unheard::Drop);
    OnNewPetAdded.Raise(*pet);
    return pet;
}

void Pets::UpgradePet(const Pet& pet, Callback<bool> onResult) {
    // Keeps the id instead of the reference, since the answer comes later. On success the upgrade
    // is applied before the caller hears of it, so the caller sees the new generation; on failure
    // nothing changes here.
    const auto apply = [this, id = pet.ID, onResult](const CloudAnswer& answer) {
        if (answer.IsSuccess())
            ApplyUpgrade(id, answer.GetInt("shards").value_or(0));
        onResult(answer.IsSuccess());
    };
    Find<BackendAPI>()->CloudLevelUpPet(pet.ID, static_cast<int>(pet.Rarity), {this, apply});
}

void Pets::ApplyUpgrade(int petId, int shardsBack) {
    Pet& pet = *FindPet(petId);
    const Ref<PetShards> shards = Find<PetShards>();
    // The price must be taken before the generation is raised: going from 3 to 4 costs what is
    // listed for 3.
    shards->RemoveShardsLocal(pet.Rarity, ItemPrices::GetPetLevelUp(pet.Generation));
    if (pet.Rarity != Rarity::Heroic)
        shards->AddShardsLocal(GetNextRarity(pet.Rarity), shardsBack);
    ++pet.Generation;
    OnPetUpgraded.Raise(pet);
}

// Selecting the pet that is already selected takes it off again; a pet that isn't owned only
// leaves a warning in the log.
void Pets::Select(const Pet& pet) {
    if (IsLocked(pet)) {
        Log::Warning("[Pets] Pet you tried to select is not owned!");
    } else if (pet.ID == GetSelectedPetId()) {
        RemoveSelectedPet();
    } else {
        Log::Info("[Pets] Pet {} selected", pet.Name);
        m_SelectedPet = GetOwnedPet(pet.ID);
        Prefs::SetInt(GetSelectionKey(), pet.ID);
        OnPetSelected.Raise(m_SelectedPet);
    }
}

// Unlike the version above, this one never deselects: an id that is already selected or unknown is
// ignored.
void Pets::Select(int petId) {
    if (const Pet* pet = GetPet(petId); pet && pet->ID != GetSelectedPetId())
        Select(*pet);
}

void Pets::RemoveSelectedPet() {
    m_SelectedPet = nullptr;
    // With the key gone, the next login falls back to -1.
    Prefs::Delete(GetSelectionKey());
    OnPetSelected.Raise(nullptr);
}

Held Pets::Keep() {
    // The callback raises OnPetSelected with the current selection, at which listeners such as the
    // hero menu's stat rows refresh.
    return KeepValue(this, &Pets::m_OwnedPets, [](Pets& self) { self.OnPetSelected.Raise(self.m_SelectedPet); });
}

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
#include "items/model/CatalogKinds.h"
#include "multiplayer/feed/EventFeed.h"
#include "session/gateway/BackendAPI.h"
#include "session/login/BackendAuthentication.h"

namespace {

std::string GetSelectionKey() {
    return Find<BackendAuthentication>()->GetPlayerId() + "_pets_sl_";
}

/// The older form of the record, as in "3g2_5g1_".
PetsData ParseLegacyRecord(std::string_view record) {
    PetsData pets;
    for (const std::string& entry : GameStatics::SplitEntries(record)) {
        const std::vector<std::string> fields = Text::Split(entry, 'g');
        if (const std::optional<int> id = Text::ParseInt(fields[0]))
            pets.Data.push_back({*id, fields.size() > 1 ? Text::ParseInt(fields[1]).value_or(1) : 1});
    }
    return pets;
}

} // namespace

Pets::Pets() : m_AllPets(PetCatalog::Instance().All()) {}

void Pets::OnCreate() {
    Find<BackendAuthentication>()->OnAuthenticated.Subscribe(this, &Pets::OnAuthenticated);
}

void Pets::OnAuthenticated(const CombinedInfo& info) {
    LoadCatalogStats();
    m_OwnedPets.clear();
    Own(ParseRecord<PetsData>(info.FindReadOnlyData(GameStatics::KEY_PETS).value_or("")).value_or(PetsData()));
    if (m_OwnedPets.empty())
        SaveUnlocked(Own(ParseLegacyRecord(info.FindUserData(GameStatics::KEY_PETS).value_or(""))), true);
    m_SelectedPet = GetOwnedPet(Prefs::GetInt(GetSelectionKey(), -1));
}

void Pets::LoadCatalogStats() {
    for (Pet& pet : m_AllPets) {
        pet.Generation = 1;
        const std::string itemId = ItemCatalog::kPetPrefix + std::to_string(pet.ID);
        if (const auto listing = CatalogKinds::FindListing(itemId, GameStatics::DATA_JSON_KEY)) {
            pet.Name = listing->Entry->DisplayName;
            pet.Stats = GrowingStats(listing->Growth);
        }
    }
}

PetsData Pets::Own(const PetsData& record) {
    PetsData added;
    for (const PetData& row : record.Data) {
        Pet* pet = FindPet(row.Id);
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
        counts.Data.push_back({rarity, static_cast<int>(std::ranges::count_if(m_AllPets, isCounted))});
    }
    return FormatRecord(counts);
}

const Pet* Pets::HatchPet(Rarity rarity) {
    std::vector<const Pet*> candidates = AllPets();
    std::erase_if(candidates, [&](const Pet* pet) { return pet->Rarity != rarity || !IsLocked(*pet); });
    if (candidates.empty())
        return nullptr;
    const Pet* pet = Dice().Pick(candidates);
    SaveUnlocked(Own({{{pet->ID, 1}}}), false);
    EventFeed::Announce(" unlocked pet ", pet->Name, pet->Rarity, {}, EventFeed::Unheard::Drop);
    OnNewPetAdded.Raise(*pet);
    return pet;
}

void Pets::UpgradePet(const Pet& pet, Callback<bool> onResult) {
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
    shards->RemoveShardsLocal(pet.Rarity, ItemPrices::GetPetLevelUp(pet.Generation));
    if (pet.Rarity != Rarity::Heroic)
        shards->AddShardsLocal(GetNextRarity(pet.Rarity), shardsBack);
    ++pet.Generation;
    OnPetUpgraded.Raise(pet);
}

void Pets::Select(const Pet& pet) {
    if (IsLocked(pet))
        Log::Warning("[Pets] Pet you tried to select is not owned!");
    else if (pet.ID == GetSelectedPetId())
        RemoveSelectedPet();
    else
        Select(pet.ID);
}

void Pets::Select(int petId) {
    const Pet* pet = GetOwnedPet(petId);
    if (!pet || pet == m_SelectedPet)
        return;
    Log::Info("[Pets] Pet {} selected", pet->Name);
    m_SelectedPet = pet;
    Prefs::SetInt(GetSelectionKey(), petId);
    OnPetSelected.Raise(pet);
}

void Pets::RemoveSelectedPet() {
    m_SelectedPet = nullptr;
    Prefs::Delete(GetSelectionKey());
    OnPetSelected.Raise(nullptr);
}

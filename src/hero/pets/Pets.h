#pragma once

#include "contract/ItemRecords.h"
#include "engine/scene/Component.h"
#include "hero/pets/Pet.h"
#include "rewards/obtainables/KeptHoldings.h"

struct CombinedInfo;

/// The player's pets, their generations, and the one that goes into battle.
class Pets : public Component, public IHoldings {
public:
    Held Keep() override;
    /// Raised after a pet was hatched.
    Event<const Pet&> OnNewPetAdded;
    Event<const Pet&> OnPetUpgraded;
    /// Raised with null when the pet was left at home.
    Event<const Pet*> OnPetSelected;

    Pets();

    std::vector<const Pet*> AllPets() const;
    const std::vector<const Pet*>& OwnedPets() const { return m_OwnedPets; }
    const Pet* SelectedPet() const { return m_SelectedPet; }
    /// -1 when there is none.
    int GetSelectedPetId() const { return m_SelectedPet ? m_SelectedPet->ID : -1; }
    const Pet* GetPet(int id) const;
    /// By the catalog's item id, as in "pet_3"; the pet's id is the second part.
    const Pet* GetPet(std::string_view catalogId) const;
    const Pet* GetOwnedPet(int id) const;
    int GetPetsAmount() const { return static_cast<int>(m_OwnedPets.size()); }
    bool IsLocked(const Pet& pet) const { return !GetOwnedPet(pet.ID); }
    bool HasNewPet() const;

    /// How many pets of each rarity are not owned, and how many are.
    std::string GetPetsLockedDataJSON() const { return CountByRarity(true); }
    std::string GetPetsUnLockedDataJSON() const { return CountByRarity(false); }

    /// Unlocks a random pet of that rarity; null when all of them are owned.
    const Pet* HatchPet(Rarity rarity);
    void UpgradePet(const Pet& pet, Callback<bool> onResult);

    /// Selecting the selected pet deselects it.
    void Select(const Pet& pet);
    /// Leaves a selected pet selected, and passes over an id that no pet bears.
    void Select(int petId);
    void RemoveSelectedPet();

private:
    void OnCreate() override;
    void OnAuthenticated(const CombinedInfo& info);
    void LoadCatalogStats();
    /// Returns the rows that added a pet.
    PetsData Own(const PetsData& record);
    void SaveUnlocked(const PetsData& record, bool initial);
    void ApplyUpgrade(int petId, int shardsBack);
    Pet* FindPet(int id);
    std::string CountByRarity(bool locked) const;

    std::vector<Pet> m_AllPets;
    std::vector<const Pet*> m_OwnedPets;
    const Pet* m_SelectedPet = nullptr;
};

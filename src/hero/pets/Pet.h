#pragma once

#include "items/model/ItemStats.h"

#include <string>

class PetAbility;

/// One kind of pet. The copies that `Pets` hands out also carry the player's generation of it.
struct Pet {
    int ID = 0;
    std::string Name;
    ::Rarity Rarity = ::Rarity::Common;
    int Generation = 1;
    GrowingStats Stats;
    const PetAbility* Ability = nullptr;
    /// The whole figure at generation 1, 2...; the last one stands for all later generations.
    std::vector<std::string> GenerationPortraits;

    const std::string& GetPortrait(int generation) const;
    const std::string& Portrait() const { return GetPortrait(Generation); }
    const std::string& HighestPortrait() const { return GenerationPortraits.back(); }

    ObscuredStats GetStats(int generation) const;
    ObscuredStats GetCurrentStats() const { return GetStats(Generation); }
    /// From here on only the ability's cast chance grows.
    bool IsMaxStatIncreaseGeneration() const;
    bool IsMaxGeneration() const;
    /// "3. Generation"
    std::string GetGenerationText() const;
};

/// Every kind of pet in content/pets, at generation 1.
class PetCatalog {
public:
    PetCatalog();

    static const PetCatalog& Instance();

    const std::vector<Pet>& All() const { return m_Pets; }

private:
    std::vector<Pet> m_Pets;
};

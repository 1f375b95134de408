/*
 * Reads the kinds of pets from content and works out what a pet looks like, which stats it has and
 * whether it can still be raised at a given generation. Generations count from 1, while the lists
 * and growth steps behind them count from 0, hence the subtractions.
 */
#include "hero/pets/Pet.h"

#include "contract/ItemPrices.h"
#include "engine/content/Content.h"
#include "engine/text/Text.h"
#include "skills/pets/PetAbility.h"

#include <algorithm>

namespace {

/// Each field names the generation from which its picture holds.
std::vector<std::string> ReadPortraits(const ContentNode& node) {
    // Gaps are filled with the picture before them. With fields "1" and "4" the list grows to four
    // entries: generations 1 to 3 share the first picture and 4 gets its own. A key that is not a
    // number counts as 0 and fails the check below.
    std::vector<std::string> portraits{node["1"].Sprite()};
    for (const auto& [key, portrait] : node.Fields()) {
        const int generation = Text::ParseInt(key).value_or(0);
        if (generation < std::ssize(portraits) || generation > ItemPrices::kMaxPetGeneration)
            portrait.Fail("must be under a generation, in rising order");
        portraits.resize(generation, std::string(portraits.back()));
        portraits.back() = portrait.Sprite();
    }
    return portraits;
}

} // namespace

const std::string& Pet::GetPortrait(int generation) const {
    // With four pictures, generation 0 gives the first and generation 9 the fourth.
    return GenerationPortraits[std::clamp<int>(generation, 1, GenerationPortraits.size()) - 1];
}

ObscuredStats Pet::GetStats(int generation) const {
    // Generation 1 has had no growth yet, so it asks for the stats after 0 steps.
    return Stats.After(std::min(generation, ItemPrices::kMaxPetStatGeneration) - 1);
}

bool Pet::IsMaxStatIncreaseGeneration() const {
    return Generation >= ItemPrices::kMaxPetStatGeneration;
}

bool Pet::IsMaxGeneration() const {
    // The server refuses every upgrade from the highest generation on: an ability whose chance never reached 1 would
    // otherwise be offered an upgrade that can only fail.
    return Generation >= ItemPrices::kMaxPetGeneration || Ability->GetCastChance(Generation) >= 1;
}

std::string Pet::GetGenerationText() const {
    return std::to_string(Generation) + ". Generation";
}

PetCatalog::PetCatalog() {
    const ContentNode file = Content::Load("pets/pets.json");
    for (const ContentNode& node : file.Items()) {
        // Lookups by id stop at the first match, so a second pet with the same id could never be
        // found.
        if (std::ranges::count(m_Pets, node.Get<int>("Id"), &Pet::ID) > 0)
            node["Id"].Fail("is used twice");
        m_Pets.push_back({.ID = node.Get<int>("Id"),
                          .Name = node.Get<std::string>("Name"),
                          .Rarity = node.Get<Rarity>("Rarity"),
                          .Stats = GrowingStats(node),
                          .Ability = &PetAbilityCatalog::Read(node["Ability"]),
                          .GenerationPortraits = ReadPortraits(node["Portraits"])});
    }
    // Has to follow the loop, since until then the fields of later pets are still unread.
    file.RejectUnreadFields();
}

const PetCatalog& PetCatalog::Instance() {
    return Content::Catalog<PetCatalog>();
}

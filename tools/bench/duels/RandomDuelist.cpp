/*
 * Builds a test player from a seed. DrawDuelist takes skills, pet and gear in that order from one
 * random stream, so a draw that is added or moved changes what later draws give for the same seed.
 */
#include "bench/duels/DuelSeat.h"
#include "contract/GameConfigurations.h"
#include "engine/core/Random.h"
#include "hero/pets/Pet.h"
#include "items/model/WearableCatalog.h"
#include "skills/ScriptableSkill.h"
#include "skills/SkillCatalog.h"
#include "skills/passives/PassiveCatalog.h"

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

constexpr int kExperienceForDuels = 200'000;

std::string DrawSkills(RandomStream& random) {
    std::vector<const ScriptableSkill*> skills = SkillCatalog::Instance().HeroSkills();
    random.Shuffle(skills);
    std::string ids;
    // Needs at least MaxSkills skills in the catalog. Each id is followed by an underscore, the
    // last one too, as in "4_17_".
    for (int slot = 0; slot < GameConfigurations::MaxSkills; ++slot)
        ids += fmt::format("{}_", skills[slot]->ID);
    return ids;
}

/// One item for each slot, with an orb of its own in each socket.
void DrawGear(RandomStream& random, json& account) {
    std::vector<int> orbs;
    for (const auto& orb : PassiveCatalog::Instance().All())
        orbs.push_back(orb->Id);
    random.Shuffle(orbs);

    // The map goes through the slots in a fixed order, which keeps the draws repeatable.
    std::map<WearableSlot, std::vector<const WearableItem*>> kinds;
    for (const WearableItem& kind : WearableCatalog::Instance().All())
        kinds[kind.Slot].push_back(&kind);

    std::string worn;
    std::string sockets;
    json& records = account["ReadOnlyData"];
    for (const auto& [slot, choices] : kinds) {
        const WearableItem& kind = *random.Pick(choices);
        account["Inventory"].push_back({{"ItemId", std::to_string(kind.Id)}});
        worn += fmt::format("{}x{}_", kind.Id, static_cast<int>(kind.BaseRarity));
        sockets += fmt::format("{}x", kind.Id);
        // Takes orbs off the end of the shuffled list, so none is worn twice; the catalog must
        // hold at least as many orbs as the drawn gear has sockets. An item 12 of rarity 3 with
        // the orbs 5 and 9 is written as "12x3_" in worn and "12x5z9z_" in sockets.
        for (int socket = 0; socket < kind.Sockets; ++socket, orbs.pop_back()) {
            sockets += fmt::format("{}z", orbs.back());
            records["orbs"]["Data"].push_back({{"Id", orbs.back()}, {"IsCrafted", true}});
        }
        sockets += '_';
    }
    records["equipment"] = worn;
    records["item_orbs"] = sockets;
}

} // namespace

json DrawDuelist(int seed) {
    RandomStream random(seed);
    const std::string skills = DrawSkills(random);
    // The drawn skills are both unlocked and active.
    json account = {{"Statistics", {{"Experience", kExperienceForDuels}}},
                    {"UserData", {{"terms_accepted", "True"}, {"unlocked_skills", skills}}},
                    {"ReadOnlyData", {{"active_skills", skills}}}};
    account["ReadOnlyData"]["pets"]["Data"].push_back(
        {{"Id", random.Pick(PetCatalog::Instance().All()).ID}, {"Generation", random.Range(1, 10)}});
    DrawGear(random, account);
    return account;
}

/*
 * Stores eggs per kind for a player and opens them into pets or pet shards. Opening goes through a
 * SealedOpening, which is handed three steps: one that draws an egg, one that joins the draws into
 * a single result and one that credits the shards in it. The draws share two tallies of locked and
 * owned pets per rarity, taken from the call's arguments, so each egg sees what the earlier ones
 * hatched.
 */
#include "server/functions/Materials.h"
#include "server/rewards/ContentNames.h"
#include "server/rewards/SealedOpening.h"
#include "server/rewards/Stocks.h"

namespace server {
namespace {

constexpr const char* kEggsFile = "rewards/eggs.json";
constexpr int kMemberShardFactor = 2;

using PetCounts = std::map<Rarity, int>;

const Json& GetKind(Context& call, const std::string& eggId) {
    for (const Json& egg : call.GetContent().File(kEggsFile)) {
        if (egg.at("Id") == eggId)
            return egg;
    }
    throw Refusal(BackendErrorCode::NotFound, "There is no such egg");
}

Json AddEggs(Context& call) {
    for (const Arguments& row : call.Args().Record("eggs").Records("Data")) {
        const std::string eggId = row.Text("Id");
        // Called only for its refusal: without it an unknown id would get a count of its own.
        GetKind(call, eggId);
        AddToCount(call.Caller(), GameStatics::KEY_EGGS + eggId, row.Int("Value", 0, kMaxInt),
                   call.Args().Bool("initial"));
    }
    return Success();
}

PetCounts ReadPetCounts(const Arguments& record) {
    PetCounts counts;
    for (const Arguments& row : record.Records("Data"))
        counts[static_cast<Rarity>(row.Int("Rarity", 0, static_cast<int>(Rarity::Heroic)))] =
            row.Int("Value", 0, kMaxInt);
    return counts;
}

/// The first egg of a rarity always holds a pet, since shards are of no use without one.
OpenEggsResultItem Hatch(Context& call, const Json& egg, PetCounts& locked, PetCounts& owned) {
    const Rarity rarity = DrawRarity(call.Random(), ReadRarities(egg.at("CategoryRarities")));
    // With no locked pet left in the rarity, the egg gives shards. With 1 locked and 0 owned, the
    // first egg of that rarity is a pet without a roll; it leaves 0 locked, so a second one gives
    // shards.
    if (locked[rarity] > 0 && (owned[rarity] == 0 || call.Random().Chance(egg.at("PetChance")))) {
        --locked[rarity];
        owned[rarity] = CheckedSum(owned[rarity], 1);
        return {rarity, OpenEggsResultItem::kNewPet};
    }
    // The + 1 lets MaxShards itself be drawn. Members get the draw doubled, so 5 becomes 10.
    const int shards = call.Random().Range(egg.at("MinShards"), egg.at("MaxShards").get<int>() + 1) *
                       (call.Caller().IsMember() ? kMemberShardFactor : 1);
    return {rarity, shards};
}

Json Join(const std::vector<Json>& draws) {
    OpenEggsResult joined;
    for (const Json& draw : draws)
        joined.Rewards.push_back(draw.get<OpenEggsResultItem>());
    return joined;
}

/// Without grants it tells what the eggs hold; with the game's grants of the hatched pets it opens them.
Json OpenEggs(Context& call) {
    const std::string eggId = call.Args().Text("eggId");
    const int amount = call.Args().Int("amount", 1, RewardGrants::kMaxEggsToHatch);
    const Json& egg = GetKind(call, eggId);
    SealedOpening opening(call, GameStatics::KEY_EGGS + eggId, amount);
    PetCounts locked;
    PetCounts owned;
    // A settling call neither needs nor reads the pet tallies, so they stay empty then.
    if (!opening.IsSettling()) {
        locked = ReadPetCounts(call.Args().Record("petsLockedData"));
        owned = ReadPetCounts(call.Args().Record("petsUnlockedData"));
    }
    const auto draw = [&] { return Json(Hatch(call, egg, locked, owned)); };
    const auto credit = [&](const Json& opened) {
        for (const OpenEggsResultItem& reward : opened.get<OpenEggsResult>().Rewards) {
            // Only positive values are credited as shards; the pets themselves are the game's to
            // grant.
            if (reward.Value > 0)
                AddPetShards(call.Caller(), reward.Rarity, reward.Value);
        }
    };
    return opening.Answer(draw, Join, credit);
}

void Define(Registry& registry) {
    for (const Json& egg : registry.GetContent().File(kEggsFile)) {
        registry.TitleData(GameStatics::KEY_EGGS + egg.at("Id").get<std::string>(),
                           EggData{ReadRarities(egg.at("CategoryRarities"))});
    }
    registry.ServerFunction(BackendFunctions::AddEggs, AddEggs);
    registry.ServerFunction(BackendFunctions::OpenEggs, OpenEggs);
}

const Topic EggsTopic("eggs", Define);

} // namespace
} // namespace server

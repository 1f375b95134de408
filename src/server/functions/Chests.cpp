/*
 * Lets players receive chests and open them. The kinds of chest are read from the content,
 * published as title data and looked up again by each call. Opening goes through a SealedOpening,
 * which is handed three functions: one draws a chest, one joins several draws and one credits what
 * was opened.
 */
#include "server/rewards/ContentNames.h"
#include "server/rewards/ObtainableTable.h"
#include "server/rewards/SealedOpening.h"
#include "server/rewards/Stocks.h"

namespace server {
namespace {

/// What each kind of chest holds, by id.
struct ChestTable {
    std::map<int, ChestData> Kinds;

    explicit ChestTable(const Content& content) {
        for (const Json& chest : content.File("rewards/chests.json")) {
            // The id, the category chance and the rarities must be present, as at() throws without
            // them. The stack rewards and their count may be left out, and then none are drawn.
            ChestData& data = Kinds[chest.at("Id")];
            data.StackRewardCount = chest.value("StackRewardCount", 0);
            for (const Json& name : chest.value("StackRewards", Json::array()))
                data.StackRewards.push_back(content.Get<ObtainableTable>().GetId(name));
            data.CategoryRewardChance = chest.at("CategoryRewardChance");
            data.CategoryRarities = ReadRarities(chest.at("CategoryRarities"));
        }
    }
};

std::string GetKey(int chestId) {
    // The same key names a kind's title data, the caller's count of such chests and their opening,
    // so all three must go through here.
    return GameStatics::KEY_CHESTS + std::to_string(chestId);
}

const ChestData& GetKind(Context& call, int chestId) {
    const auto& kinds = call.GetContent().Get<ChestTable>().Kinds;
    Require(kinds.contains(chestId), BackendErrorCode::NotFound, "There is no such chest");
    return kinds.at(chestId);
}

Json AddChests(Context& call) {
    for (const Arguments& row : call.Args().Record("chests").Records("Data")) {
        const int chestId = row.Int("Id", 0, kMaxInt);
        // Called only for its refusal of an unknown id. Since a refusal rolls the transaction
        // back, a bad row also undoes the rows before it.
        GetKind(call, chestId);
        AddToCount(call.Caller(), GetKey(chestId), row.Int("Value", 0, kMaxInt), call.Args().Bool("initial"));
    }
    return Success();
}

/// One chest never holds the same stack reward twice.
OpenChestsResult DrawContents(Dice& dice, const ChestData& chest) {
    OpenChestsResult result;
    std::vector<int> left = chest.StackRewards;
    // Each pick leaves the list: with a count of 2 and rewards 5, 7 and 9, picking 7 leaves 5 and
    // 9 for the second draw. A count larger than the list ends the loop once the list is empty.
    for (int drawn = 0; drawn < chest.StackRewardCount && !left.empty(); ++drawn) {
        const auto pick = left.begin() + dice.Range(0, static_cast<int>(left.size()));
        result.Rewards.push_back(*pick);
        left.erase(pick);
    }
    // The category reward has a roll of its own, beside the stack rewards, and adds at most one
    // rarity per chest.
    if (dice.Chance(chest.CategoryRewardChance))
        result.Rarities.push_back(DrawRarity(dice, chest.CategoryRarities));
    return result;
}

Json Join(const std::vector<Json>& draws) {
    OpenChestsResult joined;
    for (const Json& draw : draws) {
        // Each draw is turned back from JSON and appended in order, so repeats across chests are
        // kept.
        const auto one = draw.get<OpenChestsResult>();
        joined.Rewards.insert(joined.Rewards.end(), one.Rewards.begin(), one.Rewards.end());
        joined.Rarities.insert(joined.Rarities.end(), one.Rarities.begin(), one.Rarities.end());
    }
    return joined;
}

/// Without grants it tells what the chests hold; with the game's grants of their category rewards it opens them.
Json OpenChests(Context& call) {
    const int chestId = call.Args().Int("chestId", 0, kMaxInt);
    const int amount = call.Args().Int("amount", 1, RewardGrants::kMaxChestsToOpen);
    // An unknown kind is refused before the opening is set up.
    const ChestData& chest = GetKind(call, chestId);
    SealedOpening opening(call, GetKey(chestId), amount);
    const auto draw = [&] { return Json(DrawContents(call.Random(), chest)); };
    const auto credit = [&](const Json& opened) {
        for (const int rewardId : opened.get<OpenChestsResult>().Rewards) {
            // Only the stack rewards are credited here, and an id that the table does not find is
            // passed over.
            if (const ObtainableEntry* reward = call.GetContent().Get<ObtainableTable>().Find(rewardId))
                CreditReward(call, *reward, RewardRoad::ChestStack);
        }
    };
    return opening.Answer(draw, Join, credit);
}

void Define(Registry& registry) {
    for (const auto& [id, data] : registry.GetContent().Get<ChestTable>().Kinds)
        registry.TitleData(GetKey(id), data);
    registry.ServerFunction(BackendFunctions::AddChests, AddChests);
    registry.ServerFunction(BackendFunctions::OpenChests, OpenChests);
}

const Topic ChestsTopic("chests", Define);

} // namespace
} // namespace server

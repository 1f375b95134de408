/*
 * Lets a player claim a region's reward once, after winning its last stage on normal difficulty.
 * The last stages are collected from the region files, wins come from the adventure levels record,
 * and claims are kept in the progression record.
 */
#include "contract/AdventureProgressionData.h"
#include "server/frame/Context.h"
#include "server/rewards/CarriedGrants.h"

#include <algorithm>

namespace server {
namespace {

/// The id of each region's last stage.
struct BossStages : std::map<AdventureRegion, int> {
    explicit BossStages(const Content& content) {
        for (const std::string& path : content.List("adventure/regions")) {
            const Json& file = content.File(path);
            // The last stage is the last one listed in the file, whatever its id. Should two files
            // share a region id, emplace keeps the first.
            emplace(file.at("Id").get<AdventureRegion>(), file.at("Stages").back().at("Id"));
        }
    }
};

bool HasWonOnNormal(const Player& player, int stageId) {
    const auto entries = GameStatics::SplitEntries(player.ReadOnlyData().Get(GameStatics::KEY_ADVENTURE_LEVELS));
    return std::ranges::any_of(entries, [&](const std::string& entry) {
        // An entry counts only if its first field is the stage and its second is above 0.
        return GameStatics::ParseDataString(entry, 0, 0, kMaxInt, -1) == stageId &&
               GameStatics::ParseDataString(entry, 1, 0, kMaxInt, 0) > 0;
    });
}

/// Marks the claim and, in the same change, runs the game's grant of the reward that it carries, as it does loot.
Json ClaimRegionReward(Context& call) {
    const auto region = static_cast<AdventureRegion>(call.Args().Int("regionId", kMinInt, kMaxInt));
    const BossStages& bosses = call.GetContent().Get<BossStages>();
    Records records = call.Caller().ReadOnlyData();
    auto progression = AdventureProgressionData::Parse(records.Get(GameStatics::KEY_ADVENTURE_PROGRESSION));
    // The region must be looked up first, because at() throws for one that is not in the map. A
    // number that names no region simply fails here.
    if (!bosses.contains(region) || !HasWonOnNormal(call.Caller(), bosses.at(region)) || progression.IsClaimed(region))
        return Success(false);

    // The claim is saved before the grants run, so they already find it in the record.
    progression.SetClaimed(region);
    records.SetJson(GameStatics::KEY_ADVENTURE_PROGRESSION, progression);
    return CarriedGrants(call).RunInto(Success());
}

void Define(Registry& registry) {
    // Reads the region files at definition, so a broken one does not wait for the first claim.
    registry.GetContent().Get<BossStages>();
    registry.ServerFunction(BackendFunctions::ClaimAdventureRegionReward, ClaimRegionReward);
}

const Topic RegionRewardsTopic("region-rewards", Define);

} // namespace
} // namespace server

#include "contract/ExperienceCurve.h"
#include "contract/LevelTrack.h"
#include "server/rewards/ObtainableTable.h"

#include <algorithm>

namespace server {
namespace {

Json ListRow(const Content& content, bool premium) {
    constexpr int kNoReward = -1;
    std::vector<int> ids(LevelTrack::GetIndex(ExperienceCurve::MaxLevel) + 1, kNoReward);
    // The rewards' table is read first, so that a fault below is told with the file that holds it.
    const ObtainableTable& rewards = content.Get<ObtainableTable>();
    for (const Json& step : content.File("rewards/level-rewards.json")) {
        ids.at(LevelTrack::GetIndex(step.at("Level"))) = rewards.GetId(step.at(premium ? "Premium" : "Free"));
    }
    return {{"Rewards", ids}};
}

/// Only marks the claim: the game grants the reward, as it does loot.
Json ClaimLevelReward(Context& call) {
    const int index = call.Args().Int("rewardIndex", 0, LevelTrack::GetIndex(ExperienceCurve::MaxLevel));
    const bool premium = call.Args().Bool("premiumReward");
    const int level = ExperienceCurve::GetLevel(call.Caller().Statistics().Get(GameStatics::KEY_EXPERIENCE));
    Records records = call.Caller().ReadOnlyData();
    std::vector<int> claimed = GameStatics::ParseIds(records.Get(LevelTrack::GetClaimsKey(premium)));
    if (level < LevelTrack::GetLevel(index) || std::ranges::count(claimed, index) > 0 ||
        (premium && !records.IsTrue(GameStatics::KEY_LEVEL_REWARD_PASS)))
        return Success(false);
    claimed.push_back(index);
    records.Set(LevelTrack::GetClaimsKey(premium), GameStatics::FormatIds(claimed));
    return Success();
}

/// The pass is stored with its payment, so that there is neither without the other.
void GrantPass(Context& call, const Purchase& purchase) {
    if (purchase.ItemId != LevelTrack::PremiumPassProductId)
        return;
    Records records = call.Caller().ReadOnlyData();
    Require(!records.IsTrue(GameStatics::KEY_LEVEL_REWARD_PASS), BackendErrorCode::AlreadyExists,
            "You have already bought that");
    records.Set(GameStatics::KEY_LEVEL_REWARD_PASS, "True");
}

void Define(Registry& registry) {
    for (const bool premium : {false, true})
        registry.TitleData(LevelTrack::GetRowKey(premium), ListRow(registry.GetContent(), premium));
    registry.ServerFunction(BackendFunctions::ClaimLevelReward, ClaimLevelReward);
    registry.OnPurchase(GrantPass);
}

const Topic LevelRewardsTopic("level-rewards", Define);

} // namespace
} // namespace server

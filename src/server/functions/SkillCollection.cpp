/*
 * Sells skills for shards and keeps the list of skills that a player has unlocked. The price table
 * comes from the content, is given to the game as title data and is read again at each purchase,
 * so the price charged is the server's own and not one that the call names.
 */
#include "contract/rewards/ShardsData.h"
#include "server/frame/Context.h"
#include "server/rewards/CarriedGrants.h"
#include "server/rewards/ContentNames.h"

#include <fmt/format.h>

namespace server {
namespace {

constexpr int kMaxSkillId = 9999;

constexpr const char* kFile = "hero/skill-shards.json";

/// The prices of skills in shards.
struct ShardTable : ShardsData {
    explicit ShardTable(const Content& content) {
        const Json& rows = content.File(kFile);
        for (size_t row = 0; row < rows.size(); ++row) {
            // The index counts from 0, so a bad third row is reported as [2].
            const std::string where = fmt::format("{}: [{}]", kFile, row);
            Data.push_back({ReadRarity(rows.at(row).at("Rarity")), Content::ReadCount(rows.at(row), "Price", where),
                            Content::ReadCount(rows.at(row), "Reward", where)});
        }
    }
};

Json UnlockSkills(Context& call) {
    Records data = call.Caller().UserData();
    std::vector<int> unlocked = GameStatics::ParseIds(data.Get(GameStatics::KEY_UNLOCKED_SKILLS));
    // Ids already held are skipped, so a repeated call adds nothing: a player with 3 and 7 who
    // sends 7 and 9 ends with 3, 7 and 9.
    for (const int id : call.Args().Record("skillIds").Ints("SkillIds", 0, kMaxSkillId)) {
        if (std::ranges::find(unlocked, id) == unlocked.end())
            unlocked.push_back(id);
    }
    data.Set(GameStatics::KEY_UNLOCKED_SKILLS, GameStatics::FormatIds(unlocked));
    return Success();
}

/// Takes the shards and, in the same change, runs the game's unlock of the skill that it carries.
Json PurchaseSkill(Context& call) {
    const auto rarity = static_cast<Rarity>(call.Args().Int("rarity", 0, static_cast<int>(Rarity::Heroic)));
    const int price = call.GetContent().Get<ShardTable>().GetPrice(rarity);
    // The order matters: a price of 0 or less is refused before any spending is tried, and the
    // carried grants run only after the shards are taken.
    if (price <= 0 || !call.Caller().Currencies().TrySpend(GameStatics::KEY_SKILL_SHARD_CURRENCY, price))
        return Success(false);
    return CarriedGrants(call).RunInto(Success());
}

void Define(Registry& registry) {
    const ShardsData& table = registry.GetContent().Get<ShardTable>();
    registry.TitleData(GameStatics::KEY_SKILL_SHARDS, table);
    registry.ServerFunction(BackendFunctions::UnlockSkills, UnlockSkills);
    registry.ServerFunction(BackendFunctions::PurchaseSkill, PurchaseSkill);
}

const Topic SkillCollectionTopic("skill-collection", Define);

} // namespace
} // namespace server

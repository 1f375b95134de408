/*
 * Loads the loot tables of each mode from content, publishes them to the game, and rolls one table
 * on request. Every row is validated as it loads, so a roll can rely on its chance and its reward.
 * A roll works out the caller's luck, tests each row of the table on its own and sorts the hits
 * for the game, without storing any reward.
 */
#include "contract/rewards/RewardNames.h"
#include "server/rewards/DailyRolls.h"
#include "server/rewards/ObtainableTable.h"

namespace server {
namespace {

/// The files of content/loot, one for each mode.
struct LootCatalog : LootData {
    explicit LootCatalog(const Content& content) {
        DifficultyMultipliers = content.File("rewards/difficulty-multipliers.json");
        for (const std::string& file : content.List("loot")) {
            try {
                Data.push_back(ReadMode(content.File(file), content.Get<ObtainableTable>()));
            } catch (const std::exception& fault) {
                // Faults gain their place as they pass outward: the row names its field, ReadMode
                // adds the table and row indexes, and this adds the file.
                throw std::runtime_error("content/" + file + ": " + fault.what());
            }
        }
    }

    static ModeLootData ReadMode(const Json& file, const ObtainableTable& rewards) {
        ModeLootData mode{file.at("Mode"), file.value("Progress", 0.0), file.value("FirstTimeBonus", 0.0), {}};
        // The loops count by index so that a fault can tell its position, as in
        // "LootTables[0].Items[2].Chance: must be a number from 0 to 1".
        for (size_t t = 0; t < file.at("LootTables").size(); ++t) {
            const Json& table = file.at("LootTables").at(t);
            mode.LootTables.push_back({table.at("Id"), {}});
            for (size_t r = 0; r < table.at("Items").size(); ++r) {
                try {
                    mode.LootTables.back().Items.push_back(ReadRow(table.at("Items").at(r), rewards));
                } catch (const std::exception& fault) {
                    throw std::runtime_error(fmt::format("LootTables[{}].Items[{}].{}", t, r, fault.what()));
                }
            }
        }
        return mode;
    }

    /// A chance below 0 or above 1 would be no chance that a roll could meet.
    static double ReadChance(const Json& fields) {
        // A missing chance becomes a null, which is no number, so it is refused with the same
        // message instead of getting a default.
        const Json chance = fields.value("Chance", Json());
        if (!chance.is_number() || chance.get<double>() < 0 || chance.get<double>() > 1)
            throw std::invalid_argument("Chance: must be a number from 0 to 1");
        return chance;
    }

    static LootTableItem ReadRow(const Json& fields, const ObtainableTable& rewards) {
        const std::string name = fields.at("Reward");
        // A name that parses as a reference has no entry looked up here, so the check below
        // applies only to rewards from the table.
        const ObtainableEntry* entry = RewardNames::ParseReference(name) ? nullptr : rewards.Find(rewards.GetId(name));
        if (entry && !RewardGrants::IsStored(entry->Kind, RewardRoad::Granted))
            throw std::invalid_argument("Reward: \"" + name + "\" would not be saved as loot");
        LootTableItem row = rewards.GetRow(name);
        row.Chance = ReadChance(fields);
        row.Min = fields.value("Min", -1);
        row.Max = fields.value("Max", -1);
        return row;
    }
};

/// The game keeps only the first few rows: promised collectables lead, then the rarest finds.
void SortBestFirst(std::vector<LootTableItem>& rows, const ObtainableTable& rewards) {
    // Pairs sort ascending and false comes before true, so collectables lead. A collectable with
    // chance 1 gets (false, 0) and stands before one with 0.2 at (false, 0.2); then come other
    // rewards, 0.05 before 1. The stable sort keeps the table's order among equals.
    std::ranges::stable_sort(rows, {}, [&](const LootTableItem& row) {
        const bool isCollectable = row.IsWearable || !row.CatalogClass.empty() || !rewards.Find(row.Id);
        return std::pair(!isCollectable, isCollectable && row.Chance >= 1 ? 0 : row.Chance);
    });
}

/// Grants nothing: the game picks from the answer, and saves what it keeps.
Json RollLoot(Context& call) {
    const Arguments request = call.Args().Record("request");
    const int difficulty = request.Int("Difficulty", 0, static_cast<int>(Difficulty::Nightmare));
    const int progression = request.Int("Progression", -1, kMaxInt);
    const LootData& loot = call.GetContent().Get<LootCatalog>();
    const ModeLootData* mode = loot.FindMode(request.Text("Mode"));
    const LootTable* table = mode ? mode->FindTable(request.Text("TableId")) : nullptr;
    LootRollResult result;
    // An unknown mode or table gives an empty result and leaves the day's first roll unused.
    if (!table)
        return result;

    // The first-time bonus counts only for the first roll of the day in this mode, so it must be
    // read before MarkRolledToday below; the other way round it would always be 0.
    const LootLuck luck{request.Int("MagicFind", kMinInt, kMaxInt), call.Caller().IsMember(),
                        HasRolledToday(call, mode->Mode) ? 0 : mode->FirstTimeBonus};
    // The same mark makes ResetTimedContent report the tower, raid or draft as completed, even
    // when the roll finds nothing.
    MarkRolledToday(call, mode->Mode);
    for (const LootTableItem& row : table->Items) {
        // Each row has its own roll, so one request can return no rows, several or the whole
        // table.
        if (call.Random().Chance(loot.GetChance(row, difficulty, luck, mode->Mode, progression)))
            result.Rewards.push_back(row);
    }
    SortBestFirst(result.Rewards, call.GetContent().Get<ObtainableTable>());
    return result;
}

void Define(Registry& registry) {
    // Fetching the catalog here makes a faulty loot file fail while the topic is being defined,
    // not at a player's first roll.
    const LootData& loot = registry.GetContent().Get<LootCatalog>();
    registry.TitleData(GameStatics::KEY_LOOT_TABLES, loot);
    registry.ServerFunction(BackendFunctions::RollLoot, RollLoot);
}

const Topic LootTopic("loot", Define);

} // namespace
} // namespace server

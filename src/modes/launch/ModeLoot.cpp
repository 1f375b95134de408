/*
 * Prepares loot requests for the side modes and writes the mark-up for their bonuses. Roll turns a
 * request into the record that LootTables takes, and the other functions read the daily bonus and
 * the difficulty's multiplier for display.
 */
#include "modes/launch/ModeLoot.h"

#include "contract/FunctionRecords.h"
#include "engine/core/Enum.h"
#include "engine/text/Text.h"
#include "foundation/text/GameColors.h"
#include "items/equipment/Equipment.h"
#include "liveops/daily/DailyContentStates.h"

namespace ModeLoot {
namespace {

// Turns a fraction into the number shown: a bonus of 0.05 becomes 500.
constexpr float kMagicFindPerWhole = 10000;

std::string HighlightIf(bool isGood, const std::string& text) {
    return isGood ? GameColors::GetStringColored(text, GameColors::ALLY_COLOR_STRING) : text;
}

} // namespace

void Roll(const Request& request, Callback<const Obtainables&> onSuccess) {
    // Without a TableId the mode's name serves as the table id. The test is for presence, not
    // value, so id 0, the first god, still selects its own table.
    const LootTableRequestData data{
        .Mode = EnumName(request.Mode),
        .TableId = request.TableId ? std::to_string(*request.TableId) : EnumName(request.Mode),
        .Difficulty = static_cast<int>(request.Difficulty),
        .MagicFind = request.Mode == GameMode::Draft ? 0 : Find<Equipment>()->GetStats().MagicFind,
        .Progression = request.Progression};
    Find<LootTables>()->RollLoot(data, request.MaxRewards, std::move(onSuccess));
}

float GetDailyBonus(GameMode mode) {
    const ModeLootData* loot = Find<LootTables>()->GetModeLootData(EnumName(mode));
    // A mode without loot data gives 0, just like a mode whose bonus is not on offer.
    return loot && Find<DailyContentStates>()->IsBonus(mode) ? static_cast<float>(loot->FirstTimeBonus) : 0;
}

std::string GetBonusText(float bonus) {
    return HighlightIf(bonus > 0, "+" + Text::Number(bonus * kMagicFindPerWhole)) + " Magic Find";
}

std::string GetLootRateText(Difficulty difficulty) {
    // A multiplier of exactly 1 stays uncoloured; only a higher one is highlighted.
    const double multiplier = Find<LootTables>()->GetRateMultiplier(static_cast<int>(difficulty));
    return "Loot Rate: " + HighlightIf(multiplier > 1, Text::Number(static_cast<float>(multiplier)) + "X");
}

} // namespace ModeLoot

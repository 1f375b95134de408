#include "contract/GameConfigurations.h"
#include "server/frame/Context.h"

namespace server {
namespace {

using namespace GameStatics;

Json UpdateStatistics(Context& call) {
    const std::string name = call.Args().Text("key");
    const int value = call.Args().IntFromText("value", 0, kMaxInt);
    const auto& writable = call.GetDefinitions().WritableStatistics;
    const auto rules = writable.find(name);
    Require(rules != writable.end(), BackendErrorCode::NotAllowed, "The game may not set '" + name + "'");

    const bool isAccepted =
        std::ranges::all_of(rules->second, [&](const auto& accepts) { return accepts(call, value); });
    if (isAccepted) {
        call.Caller().Statistics().Set(name, value);
    }
    return Success(isAccepted);
}

Json GetPlayerStatistics(Context& call) {
    StatisticsResult result;
    for (const std::string& name : call.Args().Texts("StatisticNames", 64)) {
        if (const auto value = call.Caller().Statistics().Find(name)) {
            result.Statistics.push_back({name, *value});
        }
    }
    return result;
}

void Define(Registry& registry) {
    registry.ServerFunction(BackendFunctions::StatisticsUpdate, UpdateStatistics);
    registry.Query(BackendOperations::GetPlayerStatistics, GetPlayerStatistics);

    // The server raises these as it records results and claims; the game may only bring them down, as when it spends
    // quest points. A higher value is one that no play has earned.
    for (const char* name : {KEY_EXPERIENCE, KEY_TOWER_RECORD, KEY_DAILY_QUEST_POINTS, KEY_WEEKLY_QUEST_POINTS}) {
        registry.WritableStatistic(
            name, [name](Context& call, int value) { return value <= call.Caller().Statistics().Get(name); });
    }
    // After its first value, only a settled match moves a rating.
    for (const char* name : {KEY_ELO_SCORE, KEY_ELO_SCORE_SKILL}) {
        registry.WritableStatistic(name, [name](Context& call, int value) {
            return value == GameConfigurations::DefaultElo && !call.Caller().Statistics().Find(name);
        });
    }
}

const Topic StatisticsTopic("statistics", Define);

} // namespace
} // namespace server

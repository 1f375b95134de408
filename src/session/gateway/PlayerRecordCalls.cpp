/*
 * Writes the player's records, statistics, name and avatar, and reads them back together with
 * title data, profiles and leaderboards. Writes are counted calls that wait their turn in the
 * request queue, while reads go through Read and hand a typed result to their callback. Whether a
 * write is repeated after a failure depends on whether its caller passed a failure callback and on
 * whether it is quiet.
 */
#include "contract/BackendFunctions.h"
#include "contract/GameStatics.h"
#include "contract/TextParsing.h"
#include "session/gateway/BackendAPI.h"
#include "session/login/BackendAuthentication.h"

#include <nlohmann/json.hpp>

namespace {

// Both leaderboards share this request. It starts at position 0, the top of the board, and asks
// for one page of at most MaxLeaderboardResults entries.
nlohmann::json LeaderboardRequest(const std::string& leaderboardName) {
    return {{"StatisticName", leaderboardName},
            {"StartPosition", 0},
            {"MaxResultsCount", BackendAPI::MaxLeaderboardResults}};
}

} // namespace

// Leaving the failure callback empty is what keeps this save in the queue until it is answered.
// Passing one here would make a single failed attempt the end of it.
void BackendAPI::SaveUserData(const std::string& key, const std::string& value) {
    CloudUpdatePlayerData(key, value, {}, {}, false);
}

void BackendAPI::SaveReadOnlyData(const std::string& key, const std::string& value) {
    CloudUpdatePlayerData(key, value, {}, {}, true);
}

// A write with a failure callback is sent once, and its caller repeats it. One without is sent until it is answered: no
// caller would repeat it, and a record that is seldom written again, the accepted terms or a claimed reward among them,
// would be lost on the server for good. So are the writes of several records at once.
void BackendAPI::CloudUpdatePlayerData(const std::string& key, const std::string& value, AnswerCallback onSaved,
                                       ErrorCallback onFailed, bool readOnly) {
    Call(readOnly ? BackendFunctions::PlayerReadOnlyDataUpdate : BackendFunctions::PlayerDataUpdate,
         {{"key", key}, {"value", value}}, std::move(onSaved), std::move(onFailed));
}

void BackendAPI::CloudUpdatePlayerDataMany(const DataChanges& data, AnswerCallback onSaved, ErrorCallback onFailed,
                                           bool readOnly) {
    // With no changes this stays null, which the queue turns into an empty object before sending.
    nlohmann::json arguments;
    // A key without a value is sent as an explicit null rather than left out: a set to "1" and b
    // without a value give {"a":"1","b":null}.
    for (const auto& [key, value] : data)
        arguments[key] = value ? nlohmann::json(*value) : nlohmann::json();
    Call(readOnly ? BackendFunctions::PlayerReadOnlyDataUpdateMany : BackendFunctions::PlayerDataUpdateMany,
         std::move(arguments), std::move(onSaved), std::move(onFailed));
}

// The number travels as text, so 1500 goes out as "1500".
void BackendAPI::CloudUpdateStatistics(const std::string& statisticsName, int value) {
    Call(BackendFunctions::StatisticsUpdate, {{"key", statisticsName}, {"value", std::to_string(value)}});
}

void BackendAPI::CloudGetServerDate(AnswerCallback onAnswer, ErrorCallback onFailed) {
    CallQuietly(BackendFunctions::GetServerDate, {}, std::move(onAnswer), std::move(onFailed));
}

void BackendAPI::SetDisplayName(const std::string& displayName, Callback<const DisplayNameResult&> onSet,
                                ErrorCallback onFailed) {
    // The entity object follows the answer rather than going ahead of it: the server stores as a player's
    // "DisplayName" only the name that it has granted, so that guild lists show no name that its rules refused.
    const Callback<const DisplayNameResult&> stored{this, [onSet](const DisplayNameResult& result) {
                                                        // Both the stored object and the caller get the name
                                                        // from the answer, not the one asked for. This step
                                                        // needs a BackendAuthentication in the scene.
                                                        Find<BackendAuthentication>()->SaveDisplayNameToTitleObjects(
                                                            result.DisplayName);
                                                        onSet(result);
                                                    }};
    // onFailed is needed twice, for an answer that cannot be parsed and for a call that fails, so
    // it is copied here and not moved.
    CallQuietly(BackendOperations::SetDisplayName, {{"DisplayName", displayName}}, Parsing(stored, onFailed), onFailed);
}

// Quiet and without callbacks: when the backend refuses the address, the call is dropped and
// nobody is told.
void BackendAPI::SetPlayerAvatarURL(const std::string& url) {
    CallQuietly(BackendOperations::SetAvatarUrl, {{"ImageUrl", url}});
}

void BackendAPI::GetUserInventory(Callback<const InventoryResult&> onResult, ErrorCallback onFailed) {
    Read(BackendOperations::GetUserInventory, {}, std::move(onResult), std::move(onFailed));
}

// The backend takes a list of names, so a single name is wrapped into a list of one, and the
// result is a list as well.
void BackendAPI::GetPlayerStatistic(const std::string& statisticName, Callback<const StatisticsResult&> onResult,
                                    ErrorCallback onFailed) {
    Read(BackendOperations::GetPlayerStatistics, {{"StatisticNames", std::vector{statisticName}}}, std::move(onResult),
         std::move(onFailed));
}

void BackendAPI::GetUserReadOnlyData(const std::string& backendId, const std::vector<std::string>& keys,
                                     Callback<const DataResult&> onResult, ErrorCallback onFailed) {
    Read(BackendOperations::GetUserReadOnlyData, {{"BackendId", backendId}, {"Keys", keys}}, std::move(onResult),
         std::move(onFailed));
}

void BackendAPI::GetTitleData(const std::vector<std::string>& keys, Callback<const DataResult&> onResult,
                              ErrorCallback onFailed) {
    Read(BackendOperations::GetTitleData, {{"Keys", keys}}, std::move(onResult), std::move(onFailed));
}

void BackendAPI::GetPlayerProfile(const std::string& backendId, Callback<const PlayerProfile&> onResult,
                                  ErrorCallback onFailed) {
    Read(BackendOperations::GetPlayerProfile, {{"BackendId", backendId}}, std::move(onResult), std::move(onFailed));
}

// The account is looked up by its display name, unlike the profile, which is looked up by id.
void BackendAPI::GetAccountInfo(const std::string& displayName, Callback<const UserAccountInfo&> onResult,
                                ErrorCallback onFailed) {
    Read(BackendOperations::GetAccountInfo, {{"TitleDisplayName", displayName}}, std::move(onResult),
         std::move(onFailed));
}

void BackendAPI::GetLeaderboardResult(const std::string& leaderboardName, Callback<const LeaderboardResult&> onResult,
                                      ErrorCallback onFailed) {
    Read(BackendOperations::GetLeaderboard, LeaderboardRequest(leaderboardName), std::move(onResult),
         std::move(onFailed));
}

void BackendAPI::GetFriendLeaderboardResult(const std::string& leaderboardName,
                                            Callback<const LeaderboardResult&> onResult, ErrorCallback onFailed) {
    Read(BackendOperations::GetFriendLeaderboard, LeaderboardRequest(leaderboardName), std::move(onResult),
         std::move(onFailed));
}

// The state is a number stored as text in the title data: "2" gives the state numbered 2, and text
// that is not a number gives 0. When the key is absent from the answer, neither callback runs.
void BackendAPI::FetchMultiplayerState(Callback<MultiplayerState> onState, ErrorCallback onFailed) {
    const auto report = [onState](const DataResult& result) {
        if (const std::optional<std::string> text = result.Find(GameStatics::KEY_MULTIPLAYER_STATE))
            onState(static_cast<MultiplayerState>(TextParsing::ParseInt(*text).value_or(0)));
    };
    GetTitleData({GameStatics::KEY_MULTIPLAYER_STATE}, {this, report}, std::move(onFailed));
}

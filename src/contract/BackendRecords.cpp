/*
 * Lists the JSON fields of the records that the backend answers with, and holds the lookups that
 * read single values from them. The lookups leave the records unchanged and report a missing entry
 * as an empty optional, a fallback or 0.
 */
#include "contract/BackendRecords.h"

#include "contract/TextParsing.h"

#include <algorithm>
#include <nlohmann/json.hpp>

DEFINE_JSON_RECORD(EntityKey, Id, Type);
DEFINE_JSON_RECORD(LoginResult, SessionTicket, BackendId, Entity, NewlyCreated);
DEFINE_JSON_RECORD(CatalogItem, ItemId, ItemClass, DisplayName, VirtualCurrencyPrices, CustomData);
DEFINE_JSON_RECORD(ItemInstance, ItemId, ItemInstanceId, ItemClass, CustomData);
DEFINE_JSON_RECORD(StatisticValue, StatisticName, Value);
DEFINE_JSON_RECORD(RechargeTime, RechargeMax, SecondsToRecharge);
DEFINE_JSON_RECORD(UserAccountInfo, BackendId, Entity, DisplayName, AvatarUrl, HasGoogleLink);
DEFINE_JSON_RECORD(PlayerProfile, BackendId, DisplayName, AvatarUrl, Statistics, LastLogin);
// This list is kept apart from the struct, so a field added there must be named here by hand.
DEFINE_JSON_RECORD(CombinedInfo, TitleData, UserData, UserReadOnlyData, AccountInfo, UserInventory, PlayerStatistics,
                   UserVirtualCurrency, UserVirtualCurrencyRechargeTimes);
DEFINE_JSON_RECORD(CatalogResult, Catalog);
DEFINE_JSON_RECORD(DataResult, Data);
DEFINE_JSON_RECORD(InventoryResult, Inventory, VirtualCurrency, VirtualCurrencyRechargeTimes);
DEFINE_JSON_RECORD(StatisticsResult, Statistics);
DEFINE_JSON_RECORD(LeaderboardEntry, Position, StatValue, Profile);
DEFINE_JSON_RECORD(LeaderboardResult, Leaderboard, NextReset);
DEFINE_JSON_RECORD(DisplayNameResult, DisplayName);
DEFINE_JSON_RECORD(GrantedItems, Items);

// Returns a copy, which stays valid after the map is gone.
std::optional<std::string> FindText(const TextMap& values, std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

// Searches from the front, so the first of two equal names wins. A statistic of 0 is still a
// value, distinct from none.
std::optional<int> FindStatistic(const std::vector<StatisticValue>& statistics, std::string_view name) {
    const auto found = std::ranges::find(statistics, name, &StatisticValue::StatisticName);
    return found == statistics.end() ? std::nullopt : std::optional(found->Value);
}

// A missing key goes through ParseInt as empty text, so one fallback serves for every case in
// which no number comes out.
int ItemInstance::GetInt(std::string_view key, int fallback) const {
    return TextParsing::ParseInt(FindText(CustomData, key).value_or("")).value_or(fallback);
}

// An unlisted currency and an empty balance both give 0.
int CombinedInfo::GetBalance(std::string_view code) const {
    const auto found = UserVirtualCurrency.find(code);
    return found == UserVirtualCurrency.end() ? 0 : found->second;
}

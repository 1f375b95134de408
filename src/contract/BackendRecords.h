#pragma once

#include "contract/JsonRecord.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the backend's own operations answer. Times are seconds since 1970 in UTC, and 0 when there is none.

/// Text values by key.
using TextMap = std::map<std::string, std::string, std::less<>>;
/// Amounts by currency code.
using CurrencyMap = std::map<std::string, int, std::less<>>;

std::optional<std::string> FindText(const TextMap& values, std::string_view key);

/// Names a player or a group.
struct EntityKey {
    static constexpr const char* kPlayerType = "player";

    std::string Id;
    std::string Type;

    bool operator==(const EntityKey&) const = default;
};
DECLARE_JSON_RECORD(EntityKey);

struct LoginResult {
    std::string SessionTicket;
    std::string BackendId;
    EntityKey Entity;
    bool NewlyCreated = false;
};
DECLARE_JSON_RECORD(LoginResult);

/// One kind of thing that can be owned or bought.
struct CatalogItem {
    std::string ItemId;
    std::string ItemClass;
    std::string DisplayName;
    CurrencyMap VirtualCurrencyPrices;
    std::string CustomData; ///< JSON text, or empty.
};
DECLARE_JSON_RECORD(CatalogItem);

/// An owned copy of a catalog item.
struct ItemInstance {
    std::string ItemId;
    std::string ItemInstanceId;
    std::string ItemClass;
    TextMap CustomData;

    int GetInt(std::string_view key, int fallback) const;
};
DECLARE_JSON_RECORD(ItemInstance);

struct StatisticValue {
    std::string StatisticName;
    int Value = 0;
};
DECLARE_JSON_RECORD(StatisticValue);

std::optional<int> FindStatistic(const std::vector<StatisticValue>& statistics, std::string_view name);

/// How a currency refills by itself.
struct RechargeTime {
    int RechargeMax = 0;
    int SecondsToRecharge = 0; ///< Until the next unit; 0 when full.
};
DECLARE_JSON_RECORD(RechargeTime);

using RechargeMap = std::map<std::string, RechargeTime, std::less<>>;

struct UserAccountInfo {
    std::string BackendId;
    EntityKey Entity;
    std::string DisplayName;
    std::string AvatarUrl;
    bool HasGoogleLink = false;
};
DECLARE_JSON_RECORD(UserAccountInfo);

/// What any player may see of another.
struct PlayerProfile {
    std::string BackendId;
    std::string DisplayName;
    std::string AvatarUrl;
    std::vector<StatisticValue> Statistics;
    std::int64_t LastLogin = 0;
};
DECLARE_JSON_RECORD(PlayerProfile);

/// The login payload: everything that the managers build their state from. Later writes do not update it.
struct CombinedInfo {
    TextMap TitleData;
    TextMap UserData;
    TextMap UserReadOnlyData;
    UserAccountInfo AccountInfo;
    std::vector<ItemInstance> UserInventory;
    std::vector<StatisticValue> PlayerStatistics;
    CurrencyMap UserVirtualCurrency;
    RechargeMap UserVirtualCurrencyRechargeTimes;

    std::optional<std::string> FindTitleData(std::string_view key) const { return FindText(TitleData, key); }
    std::optional<std::string> FindUserData(std::string_view key) const { return FindText(UserData, key); }
    std::optional<std::string> FindReadOnlyData(std::string_view key) const { return FindText(UserReadOnlyData, key); }
    std::optional<int> FindStatistic(std::string_view name) const { return ::FindStatistic(PlayerStatistics, name); }
    int GetBalance(std::string_view code) const;
};
DECLARE_JSON_RECORD(CombinedInfo);

struct CatalogResult {
    std::vector<CatalogItem> Catalog;
};
DECLARE_JSON_RECORD(CatalogResult);

/// Title data or read-only data; keys without a record are left out.
struct DataResult {
    TextMap Data;

    std::optional<std::string> Find(std::string_view key) const { return FindText(Data, key); }
};
DECLARE_JSON_RECORD(DataResult);

struct InventoryResult {
    std::vector<ItemInstance> Inventory;
    CurrencyMap VirtualCurrency;
    RechargeMap VirtualCurrencyRechargeTimes;
};
DECLARE_JSON_RECORD(InventoryResult);

struct StatisticsResult {
    std::vector<StatisticValue> Statistics;
};
DECLARE_JSON_RECORD(StatisticsResult);

struct LeaderboardEntry {
    int Position = 0; ///< The first place is 0.
    int StatValue = 0;
    PlayerProfile Profile;
};
DECLARE_JSON_RECORD(LeaderboardEntry);

struct LeaderboardResult {
    std::vector<LeaderboardEntry> Leaderboard;
    std::int64_t NextReset = 0;
};
DECLARE_JSON_RECORD(LeaderboardResult);

struct DisplayNameResult {
    std::string DisplayName;
};
DECLARE_JSON_RECORD(DisplayNameResult);

/// The answer of "addItems".
struct GrantedItems {
    std::vector<ItemInstance> Items;
};
DECLARE_JSON_RECORD(GrantedItems);

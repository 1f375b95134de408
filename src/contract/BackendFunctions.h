/*
 * Holds the texts by which server functions and backend operations are called, so that callers
 * share one spelling of each. The first namespace also lists which functions carry a session
 * ticket, and TakesSessionTicket looks a name up in that list. A new function therefore needs its
 * constant and, if its arguments begin with the ticket, an entry in the list too; nothing links
 * the two by itself. The operations in the second namespace are plain strings of the same type, so
 * the compiler does not tell them from functions.
 */
#pragma once

#include <algorithm>
#include <iterator>
#include <string_view>

/// The names under which the game calls the server's functions.
namespace BackendFunctions {

/// The key of the answer with which a function refuses a session that has ended; it holds a boolean.
inline constexpr const char* InvalidSessionTicketKey = "validSessionTicket";

// Economy and rewards.
inline constexpr const char* OpenChests = "openChests2";
inline constexpr const char* OpenEggs = "openEggs2";
// A digit at the end is part of the text: "addCurrency2" and "addCurrency" are different names to
// TakesSessionTicket. Callers that use the constant are untouched when the text changes.
inline constexpr const char* CurrencyAdd = "addCurrency2";
inline constexpr const char* CurrencySubtract = "subtractCurrency";
inline constexpr const char* AddChests = "addChests2";
inline constexpr const char* AddEggs = "addEggs2";
inline constexpr const char* AddOres = "addOres";
inline constexpr const char* UnlockPets = "unlockPets2";
inline constexpr const char* UnlockOrbs = "unlockOrbs";
inline constexpr const char* CraftOrb = "craftOrb";
inline constexpr const char* UpdateTickets = "updateTickets";
inline constexpr const char* UpdateKits = "updateKits";
inline constexpr const char* PetIncreaseLevel = "increasePetLevel2";
inline constexpr const char* ClaimDailyReward = "claimDailyReward2";
inline constexpr const char* ClaimAdventureRegionReward = "claimAdventureRegionReward";
inline constexpr const char* UnlockSkills = "unlockSkills";
// Not in WithSessionTicket, although the claims around it are, so TakesSessionTicket answers false
// for it.
inline constexpr const char* CheckResetTimedContent = "resetTimedContent2";
inline constexpr const char* ClaimTimedQuests = "claimTimedQuests2";
inline constexpr const char* ClaimLevelReward = "claimLevelReward";
inline constexpr const char* PurchaseSkill = "purchaseSkill";
inline constexpr const char* RollLoot = "rollLoot2";
// Also left out of WithSessionTicket, unlike RollLoot above.
inline constexpr const char* WatchDailyAd = "watchDailyAd";

// Match results and progress.
inline constexpr const char* AdventureLevel = "finishAdventureLevel2";
inline constexpr const char* FinishTowerRun = "finishTowerRun3";
inline constexpr const char* FinishDraftRun = "finishDraftModeRun";
inline constexpr const char* AddTowerKills = "addTowerKills";
// Here the constant is shorter than the text it holds, as with AdventureLevel and Raid, so a
// search for the server's name leads to this line and not to the callers.
inline constexpr const char* Challenge = "finishChallenge";
inline constexpr const char* FinishGodFight = "finishGodFight";
inline constexpr const char* Raid = "finishRaid";
inline constexpr const char* IncrementTower = "incrementTowerFloor2";
inline constexpr const char* RankedMatchWin = "winRankedPvPMatch4";
inline constexpr const char* RankedMatchResult = "setRankedPvPMatchResult2";
// Beginning and ending a bot match are separate calls, and both are in WithSessionTicket.
inline constexpr const char* RankedBotMatchBegin = "beginRankedPvPBotMatch";
inline constexpr const char* RankedBotMatchEnd = "endRankedPvPBotMatch4";

// Player data and statistics.
inline constexpr const char* StatisticsUpdate = "updateStatistics";
inline constexpr const char* PlayerDataUpdate = "updatePlayerData";
inline constexpr const char* PlayerReadOnlyDataUpdate = "updatePlayerReadOnlyData";
// The two functions for many records are not in WithSessionTicket, while their counterparts for a
// single update are. Code that switches from one form to the other must therefore change how the
// argument record begins.
inline constexpr const char* PlayerReadOnlyDataUpdateMany = "updatePlayerReadOnlyDataMany";
// The text ends in "Multiple" where the read-only one ends in "Many", so neither can be derived
// from the other.
inline constexpr const char* PlayerDataUpdateMany = "updatePlayerDataMultiple";
// Sends no session ticket, as it is absent from WithSessionTicket.
inline constexpr const char* GetServerDate = "getServerDate";

// Inventory.
inline constexpr const char* AddItems = "addItems";
inline constexpr const char* RemoveItems = "removeItems";
inline constexpr const char* UpgradeItem = "upgradeItem";
inline constexpr const char* UpgradeItemTier = "upgradeItemTier";
inline constexpr const char* UpgradeCompanionLevel = "upgradeCompanionLevel";

// Friends.
inline constexpr const char* SendFriendRequest = "sendFriendRequest";
inline constexpr const char* AcceptFriendRequest = "acceptFriendRequest";
inline constexpr const char* DenyFriendRequest = "denyFriendRequest";
inline constexpr const char* RemoveFriend = "denyFriendRequest";

/// The functions whose argument record begins with the caller's session ticket. The others send an empty record or
/// the caller's own, as do the backend's operations.
inline constexpr const char* WithSessionTicket[] = {
    OpenChests,
    OpenEggs,
    CurrencyAdd,
    CurrencySubtract,
    AddChests,
    AddEggs,
    AddOres,
    UnlockPets,
    UnlockOrbs,
    CraftOrb,
    UpdateTickets,
    UpdateKits,
    PetIncreaseLevel,
    ClaimDailyReward,
    ClaimAdventureRegionReward,
    UnlockSkills,
    ClaimTimedQuests,
    ClaimLevelReward,
    PurchaseSkill,
    RollLoot,
    AdventureLevel,
    FinishTowerRun,
    FinishDraftRun,
    AddTowerKills,
    Challenge,
    FinishGodFight,
    Raid,
    IncrementTower,
    RankedMatchWin,
    RankedMatchResult,
    RankedBotMatchBegin,
    RankedBotMatchEnd,
    StatisticsUpdate,
    PlayerDataUpdate,
    PlayerReadOnlyDataUpdate,
    AddItems,
    RemoveItems,
    UpgradeItem,
    UpgradeItemTier,
    UpgradeCompanionLevel,
};

// Compares the characters and not the pointers, because the argument is a string_view; a name
// built at run time matches as well as the constant does. The match is exact and minds case:
// "openChests2" gives true, "openChests" gives false. An unknown name also gives false, just like
// a known function without a ticket, so a misspelt name is not noticed here.
inline bool TakesSessionTicket(std::string_view function) {
    return std::ranges::find(WithSessionTicket, function) != std::end(WithSessionTicket);
}

} // namespace BackendFunctions

/// The names of the backend's own operations: accounts, reads, purchases and events.
namespace BackendOperations {

// No operation's text appears in WithSessionTicket, so TakesSessionTicket is false for every one
// of them.
inline constexpr const char* LoginWithDevice = "loginWithDevice";
inline constexpr const char* LoginWithGoogle = "loginWithGoogle";
inline constexpr const char* LinkGoogle = "linkGoogle";
inline constexpr const char* GetCombinedInfo = "getCombinedInfo";
inline constexpr const char* GetCatalog = "getCatalog";
inline constexpr const char* GetTitleData = "getTitleData";
inline constexpr const char* GetTitleNews = "getTitleNews";
inline constexpr const char* GetUserInventory = "getUserInventory";
inline constexpr const char* GetPlayerStatistics = "getPlayerStatistics";
inline constexpr const char* GetUserReadOnlyData = "getUserReadOnlyData";
inline constexpr const char* GetPlayerProfile = "getPlayerProfile";
inline constexpr const char* GetAccountInfo = "getAccountInfo";
inline constexpr const char* GetFriends = "getFriends";
inline constexpr const char* GetLeaderboard = "getLeaderboard";
inline constexpr const char* GetFriendLeaderboard = "getFriendLeaderboard";
inline constexpr const char* SetDisplayName = "setDisplayName";
inline constexpr const char* SetAvatarUrl = "setAvatarUrl";
inline constexpr const char* PurchaseItem = "purchaseItem";
inline constexpr const char* RedeemProduct = "redeemProduct";
inline constexpr const char* WritePlayerEvent = "writePlayerEvent";
inline constexpr const char* RegisterForPush = "registerForPush";
inline constexpr const char* GetRealtimeToken = "getRealtimeToken";

} // namespace BackendOperations

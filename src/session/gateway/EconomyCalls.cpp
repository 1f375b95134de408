#include "contract/BackendFunctions.h"
#include "engine/core/Log.h"
#include "session/gateway/BackendAPI.h"

#include <nlohmann/json.hpp>

using Json = CallRecord;

void BackendAPI::CloudAddCurrency(const std::string& currencyKey, int amount) {
    Call(BackendFunctions::CurrencyAdd, {{"key", currencyKey}, {"value", std::to_string(amount)}});
}

void BackendAPI::CloudSubtractCurrency(const std::string& currencyKey, int amount) {
    Call(BackendFunctions::CurrencySubtract, {{"key", currencyKey}, {"value", std::to_string(amount)}});
}

void BackendAPI::CloudUpdateGatherable(const std::string& functionName, int amount, bool initial, bool add) {
    Call(functionName, {{"initial", initial}, {"amount", amount}, {"add", add}});
}

void BackendAPI::CloudAddChests(const std::string& chestData, bool initial) {
    Call(BackendFunctions::AddChests, {{"chests", chestData}, {"initial", initial}});
}

void BackendAPI::CloudAddEggs(const std::string& eggData, bool initial) {
    Call(BackendFunctions::AddEggs, {{"eggs", eggData}, {"initial", initial}});
}

void BackendAPI::CloudAddOres(const std::string& oresData, bool initial) {
    Call(BackendFunctions::AddOres, {{"ores", oresData}, {"initial", initial}});
}

void BackendAPI::CloudOpenChests(int chestId, int amount, AnswerCallback onAnswer) {
    CallOpening(BackendFunctions::OpenChests, {{"chestId", chestId}, {"amount", amount}}, std::move(onAnswer));
}

void BackendAPI::CloudSettleChests(int chestId, int amount, const GatheredCalls& grants, AnswerCallback onAnswer) {
    CallOpening(BackendFunctions::OpenChests, {{"chestId", chestId}, {"amount", amount}, {"grants", grants.Calls}},
                std::move(onAnswer));
}

void BackendAPI::CloudOpenEggs(const std::string& eggId, int amount, PetCounts lockedAndUnlocked,
                               AnswerCallback onAnswer) {
    const auto arguments = [=] {
        const auto [locked, unlocked] = lockedAndUnlocked();
        return Json{{"eggId", eggId}, {"amount", amount}, {"petsLockedData", locked}, {"petsUnlockedData", unlocked}};
    };
    CallWithArgumentsAtSending(BackendFunctions::OpenEggs, arguments, std::move(onAnswer), false);
}

void BackendAPI::CloudSettleEggs(const std::string& eggId, int amount, const GatheredCalls& grants,
                                 AnswerCallback onAnswer) {
    CallOpening(BackendFunctions::OpenEggs, {{"eggId", eggId}, {"amount", amount}, {"grants", grants.Calls}},
                std::move(onAnswer));
}

// The request is written out as the call leaves, but from a copy: the caller's record is gone by then, and one held by
// reference would be read after it was freed.
void BackendAPI::CloudRollLoot(const LootTableRequestData& request, AnswerCallback onAnswer) {
    CallWithArgumentsAtSending(
        BackendFunctions::RollLoot,
        [request] {
            return Json{{"request", Json(request).dump()}};
        },
        std::move(onAnswer));
}

void BackendAPI::CloudUnlockOrbs(const std::string& orbsData, AnswerCallback onAnswer) {
    CallWithEffectShown(BackendFunctions::UnlockOrbs, {{"orbsData", orbsData}}, std::move(onAnswer));
}

void BackendAPI::CloudCraftOrb(int orbId, AnswerCallback onAnswer) {
    Call(BackendFunctions::CraftOrb, {{"orbId", orbId}}, std::move(onAnswer));
}

// An error that the server raises for this call is not sent again: the server raises it for good, and calls go out one
// at a time, so the call would be sent forever and every save queued behind it would never leave.
// The ids are taken as the call is made, not when it leaves: callers hand lists that end with the call (a single new
// skill's), which read after the pacing wait would be gone.
void BackendAPI::CloudUnlockSkills(const std::vector<int>& skillIds) {
    Call(BackendFunctions::UnlockSkills, {{"skillIds", Json(SkillUnlockData{skillIds}).dump()}});
}

void BackendAPI::CloudPurchaseSkill(int rarity, const GatheredCalls& unlock, AnswerCallback onAnswer) {
    Call(BackendFunctions::PurchaseSkill, {{"rarity", rarity}, {"grants", unlock.Calls}}, std::move(onAnswer));
}

void BackendAPI::CloudUnlockPets(const std::string& petsData, bool initial) {
    Call(BackendFunctions::UnlockPets, {{"pets", petsData}, {"initial", initial}});
}

void BackendAPI::CloudLevelUpPet(int petId, int petRarity, AnswerCallback onAnswer) {
    CallUngated(BackendFunctions::PetIncreaseLevel, {{"petId", petId}, {"rarity", petRarity}}, std::move(onAnswer));
}

void BackendAPI::CloudClaimLevelReward(int rewardIndex, bool premiumReward, AnswerCallback onAnswer) {
    Call(BackendFunctions::ClaimLevelReward, {{"rewardIndex", rewardIndex}, {"premiumReward", premiumReward}},
         std::move(onAnswer));
}

void BackendAPI::CloudClaimDailyReward(int streak, Callback<bool> onAnswer) {
    Call(BackendFunctions::ClaimDailyReward, {{"streak", streak}}, ReadingSuccess(std::move(onAnswer)));
}

void BackendAPI::CloudClaimAdventureRegionReward(int regionId, const GatheredCalls& grant, AnswerCallback onAnswer) {
    Call(BackendFunctions::ClaimAdventureRegionReward, {{"regionId", regionId}, {"grants", grant.Calls}},
         std::move(onAnswer));
}

void BackendAPI::CloudClaimTimedQuests(const std::vector<int>& questIds, bool dailyQuests, AnswerCallback onAnswer) {
    Call(BackendFunctions::ClaimTimedQuests, {{"questIds", questIds}, {"daily", dailyQuests}}, std::move(onAnswer));
}

void BackendAPI::CloudShouldResetTimedContent(AnswerCallback onAnswer) {
    Call(BackendFunctions::CheckResetTimedContent, {}, std::move(onAnswer));
}

void BackendAPI::CloudWatchDailyAd(Callback<bool> onAnswer) {
    Call(BackendFunctions::WatchDailyAd, {}, ReadingSuccess(std::move(onAnswer)));
}

// Counted rather than direct: a lost answer would otherwise leave the player charged and empty-handed.
void BackendAPI::PurchaseItem(const std::string& itemId, int clientPrice, CurrencyType type, AnswerCallback onPurchased,
                              ErrorCallback onFailed) {
    Log::Info("[BackendAPI] PurchaseItem: {}|{}", itemId, clientPrice);
    CallQuietly(BackendOperations::PurchaseItem,
                {{"ItemId", itemId},
                 {"Price", clientPrice},
                 {"VirtualCurrency", GetCurrencyCode(type)},
                 {"CatalogVersion", LiveCatalog}},
                std::move(onPurchased), std::move(onFailed));
}

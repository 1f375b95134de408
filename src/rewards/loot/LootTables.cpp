/*
 * Reads the loot data from the title data once the player is authenticated, and answers questions
 * about rows and chances from it. Until that data is there, the answers are neutral: no mode, no
 * rows, a multiplier of 1 and `kNoChance`. A roll does not use the local tables: the request goes
 * to the backend, and the rows it answers with are turned into rewards and filtered before the
 * callback gets them.
 */
#include "rewards/loot/LootTables.h"

#include "contract/GameStatics.h"
#include "contract/JsonText.h"
#include "engine/core/Log.h"
#include "items/equipment/Equipment.h"
#include "items/inventory/Inventory.h"
#include "liveops/membership/MembershipManager.h"
#include "rewards/loot/LootUtility.h"
#include "rewards/obtainables/ObtainableItems.h"
#include "session/gateway/BackendAPI.h"
#include "session/login/BackendAuthentication.h"

namespace {

// Read afresh for each chance, so a chance follows a change of equipment or membership at the next
// call.
LootLuck GetPlayerLuck() {
    return {Find<Equipment>()->GetStats().MagicFind, Find<MembershipManager>()->IsSubscribed};
}

Obtainables PickRewards(const CloudAnswer& answer, int maxRewards) {
    Obtainables rolled;
    // An answer that does not parse counts as an empty result, so the caller's callback still
    // runs, with no rewards.
    for (const LootTableItem& row : answer.As<LootRollResult>().value_or(LootRollResult{}).Rewards) {
        if (Obtainable item = Find<ObtainableItems>()->GetItem(row))
            rolled.push_back(std::move(item));
    }
    // The empty slots are counted when the answer is handled, not when the roll was requested.
    return LootUtility::PickNonOwnedRewards(rolled, maxRewards, Find<Inventory>()->GetEmptySpace());
}

} // namespace

void LootTables::OnCreate() {
    Find<BackendAuthentication>()->OnAuthenticated.Subscribe(this, &LootTables::OnAuthenticated);
}

void LootTables::OnAuthenticated() {
    // Without the record, `m_LootData` stays as it was.
    if (const auto record = Find<BackendAuthentication>()->Info().FindTitleData(GameStatics::KEY_LOOT_TABLES))
        m_LootData = ParseRecord<LootData>(*record);
}

std::vector<LootTableItemData> LootTables::GetLootTableItems(std::string_view mode, std::string_view tableId) const {
    const ModeLootData* modeData = GetModeLootData(mode);
    if (!modeData) {
        Log::Warning("[LootTables] No mode data found for: {}", mode);
        return {};
    }
    std::vector<LootTableItemData> rows;
    if (const LootTable* table = modeData->FindTable(tableId)) {
        for (const LootTableItem& row : table->Items) {
            // A row whose reward cannot be resolved is left out, so the list can be shorter than
            // the table.
            if (Obtainable item = Find<ObtainableItems>()->GetItem(row))
                rows.push_back({row, std::move(item)});
        }
    }
    return rows;
}

const ModeLootData* LootTables::GetModeLootData(std::string_view mode) const {
    return m_LootData ? m_LootData->FindMode(mode) : nullptr;
}

double LootTables::GetRateMultiplier(int difficulty) const {
    return m_LootData ? m_LootData->GetRateMultiplier(difficulty) : 1;
}

double LootTables::GetLootChance(const LootTableItem& row, int difficulty) const {
    return m_LootData ? m_LootData->GetChance(row, difficulty, GetPlayerLuck()) : LootData::kNoChance;
}

double LootTables::GetLootChance(const LootTableItem& row, int difficulty, std::string_view mode,
                                 int progression) const {
    return m_LootData ? m_LootData->GetChance(row, difficulty, GetPlayerLuck(), mode, progression)
                      : LootData::kNoChance;
}

void LootTables::RollLoot(const LootTableRequestData& request, int maxRewards, Callback<const Obtainables&> onSuccess) {
    // The lambda holds its own copies of `onSuccess` and `maxRewards`, as it may run after this
    // call has returned.
    Find<BackendAPI>()->CloudRollLoot(
        request, {this, [=](const CloudAnswer& answer) { onSuccess(PickRewards(answer, maxRewards)); }});
}

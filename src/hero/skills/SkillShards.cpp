/*
 * Holds the shard balance and trades it for skills. Login fills both the price table and the
 * balance, so prices and purchases depend on it. A purchase is checked here first, then sent to
 * the backend with the unlock inside it; the balance and the skill collection change only after a
 * successful answer. Listeners hear of a changed balance through AddShards.
 */
#include "hero/skills/SkillShards.h"

#include "contract/GameStatics.h"
#include "contract/JsonText.h"
#include "engine/core/Log.h"
#include "hero/skills/Skills.h"
#include "liveops/store/Store.h"
#include "rewards/obtainables/ObtainableAsset.h"
#include "rewards/obtainables/ObtainableCatalog.h"
#include "rewards/obtainables/ResourceItems.h"
#include "session/gateway/BackendAPI.h"
#include "session/login/BackendAuthentication.h"
#include "skills/ScriptableSkill.h"

void SkillShards::OnCreate() {
    Find<BackendAuthentication>()->OnAuthenticated.Subscribe(this, &SkillShards::OnAuthenticated);
}

void SkillShards::OnAuthenticated() {
    const CombinedInfo& info = Find<BackendAuthentication>()->Info();
    // Missing or unreadable title data falls back to a default table instead of failing the login.
    m_Table =
        ParseRecord<ShardsData>(info.FindTitleData(GameStatics::KEY_SKILL_SHARDS).value_or("")).value_or(ShardsData{});
    CurrentShards = info.GetBalance(GameStatics::KEY_SKILL_SHARD_CURRENCY);
}

void SkillShards::AddShards(int amount, bool save) {
    CurrentShards += amount;
    // A purchase passes false, since its price was already charged by the backend call; saving
    // here would take it twice.
    if (save)
        Find<BackendAPI>()->CloudAddCurrency(GameStatics::KEY_SKILL_SHARD_CURRENCY, amount);
    OnShardsUpdated.Raise(CurrentShards);
}

void SkillShards::PurchaseSkill(const ScriptableSkill& skill, Callback<bool> onResult) {
    const int price = GetShardsPrice(skill.Rarity);
    // Answers before this method returns, without reaching the backend.
    if (CurrentShards < price)
        return onResult(false);
    const Ref<BackendAPI> gateway = Find<BackendAPI>();
    // Collects the unlock call so that it can be passed along with the purchase.
    GatheredCalls unlock = gateway->GatherCalls([&] { gateway->CloudUnlockSkills({skill.ID}); });
    // The skill is captured by reference and must live until the answer arrives; the price is a
    // copy, so the amount taken off is the one checked above.
    const auto onAnswer = [this, &skill, price, onResult, unlock](const CloudAnswer& answer) {
        const std::optional<bool> success = answer.GetBool("success");
        if (success)
            Log::Info("[SkillShards] PurchaseSkill: {}", *success);
        // An answer without a "success" field counts as a failure. On success the balance and the
        // collection are both updated before the caller is told, so it sees the finished state.
        // With 50 shards and a price of 20, it finds 30.
        if (success.value_or(false)) {
            unlock.Deliver(answer.Result().value("Grants", nlohmann::json::array()));
            AddShards(-price, false);
            Find<Skills>()->UnlockSkills({skill.ID}, false);
            return onResult(true);
        }
        Log::Info("[SkillShards] PurchaseSkill: Failed");
        onResult(false);
    };
    gateway->CloudPurchaseSkill(static_cast<int>(skill.Rarity), unlock, {this, onAnswer});
}

Obtainable SkillShards::GetShardItem(Rarity rarity) const {
    const Obtainables& items = ObtainableCatalog::Instance().Items();
    const auto asset = std::ranges::find_if(items, [rarity](const Obtainable& item) {
        return item->GetKind() == ObtainableKind::ShardRarity && item->GetRarity() == rarity;
    });
    if (asset == items.end())
        return nullptr;
    // The amount is set on a copy, so the catalogue's shared item keeps its own. Without a row for
    // the rarity, the copied amount stands.
    const std::shared_ptr<ObtainableAsset> item = (*asset)->As<ObtainableAsset>()->Copy();
    for (const ShardData& row : m_Table.Data) {
        if (row.Rarity == rarity)
            item->Amount = row.Reward;
    }
    return item;
}

std::string SkillShards::GetDescription(int value) {
    return "Quantity: " + std::to_string(value) + "\nFound from: Quest";
}

Obtainable SkillShards::GetStoreItem(int value) {
    // Takes the first match in store order, not the closest: for a value of 50, a product of 100
    // listed before one of 60 is returned.
    for (const Obtainable& item : Find<Store>()->GetItems(StoreCategory::Currency)) {
        if (item->As<ObtainableSkillShardItem>() && item->GetAmount() >= value)
            return item;
    }
    return nullptr;
}

Held SkillShards::Keep() {
    return KeepValue(this, &SkillShards::CurrentShards,
                     [](SkillShards& self) { self.OnShardsUpdated.Raise(self.CurrentShards); });
}

#include "rewards/chests/Chests.h"

#include "contract/GameStatics.h"
#include "contract/JsonText.h"
#include "engine/core/Log.h"
#include "rewards/chests/Chest.h"
#include "rewards/currency/StoredCounts.h"
#include "rewards/loot/DrawnDice.h"
#include "rewards/loot/LootUtility.h"
#include "rewards/obtainables/ContainerItems.h"
#include "rewards/obtainables/ObtainableCatalog.h"
#include "rewards/obtainables/ObtainableHelper.h"
#include "session/gateway/BackendAPI.h"
#include "session/login/BackendAuthentication.h"

namespace {

const auto& AllChests() {
    return ObtainableCatalog::Instance().AllChests();
}

std::string GetKey(const Chest& chest) {
    return GameStatics::KEY_CHESTS + std::to_string(chest.ID);
}

} // namespace

void Chests::OnCreate() {
    Find<BackendAuthentication>()->OnAuthenticated.Subscribe(this, &Chests::OnAuthenticated);
}

// Only the kinds' own keys are read: a count stored under a number that no kind bears would swell the total that the
// notices announce with chests that no screen can open, a plainly wrong count.
void Chests::OnAuthenticated() {
    const CombinedInfo& info = Find<BackendAuthentication>()->Info();
    std::vector<std::string> keys;
    for (const auto& chest : AllChests()) {
        keys.push_back(GetKey(*chest));
        if (const auto data = ParseRecord<ChestData>(info.FindTitleData(keys.back()).value_or("")))
            m_LootRarities[chest->ID] = data->CategoryRarities;
    }

    const StoredCounts stored(info, keys);
    ChestSaveData owned;
    for (const auto& chest : AllChests()) {
        if (const int count = m_Counts[chest->ID] = stored.ByKey.at(GetKey(*chest)); count > 0)
            owned.Data.push_back({chest->ID, count});
    }
    if (stored.NeedsMigration)
        SaveAddedChests(owned, true);
    OnChestsUpdated.Raise();
}

const Chest* Chests::GetChestType(int id) {
    const auto found = std::ranges::find(AllChests(), id, &Chest::ID);
    return found == AllChests().end() ? nullptr : found->get();
}

int Chests::GetTotalChests(int chestId) const {
    return m_Counts.contains(chestId) ? m_Counts.at(chestId) : 0;
}

int Chests::GetTotalChests() const {
    int total = 0;
    for (const auto& [id, count] : m_Counts)
        total += count;
    return total;
}

std::vector<const Chest*> Chests::GetOwnedKinds() const {
    std::vector<const Chest*> kinds;
    for (const auto& chest : AllChests()) {
        if (GetTotalChests(chest->ID) > 0)
            kinds.push_back(chest.get());
    }
    return kinds;
}

std::string Chests::GetRarityString(const Chest& chest) const {
    return m_LootRarities.contains(chest.ID) ? LootUtility::GetRarityString(m_LootRarities.at(chest.ID)) : "";
}

void Chests::AddChests(const Chest& chest, int amount, bool save) {
    m_Counts[chest.ID] += amount;
    if (save)
        SaveAddedChests({{{chest.ID, amount}}}, false);
}

void Chests::ObtainChestItems(const std::vector<const ObtainableChestItem*>& items) {
    ChestSaveData added;
    for (const auto& chest : AllChests()) {
        int sum = 0;
        for (const ObtainableChestItem* item : items)
            sum += item->Chest->ID == chest->ID ? item->Amount : 0;
        if (sum > 0) {
            AddChests(*chest, sum, false);
            added.Data.push_back({chest->ID, sum});
        }
    }
    SaveAddedChests(added, false);
}

void Chests::SaveAddedChests(const ChestSaveData& added, bool initial) {
    if (added.Data.empty())
        return;
    const Ref<BackendAPI> gateway = Find<BackendAPI>();
    gateway->CloudAddChests(FormatRecord(added), initial);
    OnChestsUpdated.Raise();
    // A chest that an opening or a claim grants is gained only once the server agrees: told at once, a refusal would
    // have completed what a gained chest completes, such as the day's quest, with a chest never had.
    gateway->WhenAgreed({this, [this] { OnChestGained.Raise(); }});
}

// The server keeps the chests until the grants of what they held come back with the second call, so a game that ends
// at any moment leaves them either sealed or wholly granted. The grants are made as the contents are drawn, so that
// their calls can travel with the second one, but the holdings show them only once it is answered: a refusal would
// otherwise leave on screen what the server never gave.
void Chests::OpenChests(const Chest& chest, int amount, Callback<const Obtainables&> onResult) {
    const auto onDrawn = [this, &chest, amount, onResult](const CloudAnswer& answer) {
        const std::optional<OpenChestsResult> result = answer.As<OpenChestsResult>();
        if (!result) {
            Log::Warning("[Chests] Failed to open chests");
            return onResult({});
        }
        const Ref<BackendAPI> gateway = Find<BackendAPI>();
        const KeptHoldings kept = KeptHoldings::Take();
        Obtainables contents;
        GatheredCalls grants = gateway->GatherCalls(
            [&] { PickWithDiceOf(answer.Result(), [&] { contents = GrantContents(chest, *result); }); });
        // Shown only once the server has agreed: until then the holdings are as they were.
        const KeptHoldings granted = KeptHoldings::Take();
        OnContentsDrawn.Raise();
        kept.PutBack();
        const auto onOpened = [this, &chest, amount, onResult, contents, grants, kept,
                               granted](const CloudAnswer& opened) {
            if (!opened.As<OpenChestsResult>()) {
                Log::Warning("[Chests] Failed to open chests");
                return onResult({});
            }
            granted.AddSince(kept);
            grants.Deliver(opened.Result().value("Grants", nlohmann::json::array()));
            RemoveChestsLocal(chest, amount);
            onResult(ObtainableHelper::MergeItems(contents));
            OnOpened.Raise(chest.ID, amount);
        };
        gateway->CloudSettleChests(chest.ID, amount, grants, {this, onOpened});
    };
    Find<BackendAPI>()->CloudOpenChests(chest.ID, amount, {this, onDrawn});
}

void Chests::RemoveChestsLocal(const Chest& chest, int amount) {
    m_Counts[chest.ID] -= amount;
    OnChestsUpdated.Raise();
}

Obtainables Chests::GrantContents(const Chest& chest, const OpenChestsResult& result) {
    Obtainables contents;
    for (const int id : result.Rewards) {
        if (const Obtainable reward = chest.GetReward(id)) {
            ObtainableHelper::ObtainFrom(RewardRoad::ChestStack, *reward);
            contents.push_back(reward);
        }
    }

    Obtainables rolled;
    for (const Rarity rarity : result.Rarities) {
        Obtainable reward = chest.RollCategoryReward(rarity, rolled);
        if (reward || (reward = chest.GetBackupReward()))
            rolled.push_back(reward);
    }
    ObtainableHelper::ObtainItems(rolled);

    std::ranges::stable_sort(rolled, {}, &ObtainableItem::GetRarity);
    contents.insert(contents.end(), rolled.begin(), rolled.end());
    return contents;
}

Held Chests::Keep() {
    return KeepValue(this, &Chests::m_Counts, [](Chests& self) { self.OnChestsUpdated.Raise(); });
}

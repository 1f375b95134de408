/*
 * Keeps a count for each kind of egg, loaded at login, and raises OnEggsUpdated with the new total
 * when the counts change. Additions reach the backend as rows of added amounts. Hatching takes two
 * calls: the first answer draws the contents, which are granted on trial and put back, and the
 * second confirms them. Only then do the pets and shards return and the opened eggs leave the
 * count.
 */
#include "rewards/eggs/Eggs.h"

#include "contract/GameStatics.h"
#include "contract/JsonText.h"
#include "engine/core/Log.h"
#include "hero/pets/Pets.h"
#include "rewards/currency/StoredCounts.h"
#include "rewards/loot/DrawnDice.h"
#include "rewards/loot/LootUtility.h"
#include "rewards/obtainables/ContainerItems.h"
#include "rewards/obtainables/ObtainableCatalog.h"
#include "rewards/obtainables/ObtainableHelper.h"
#include "rewards/obtainables/ResourceItems.h"
#include "session/gateway/BackendAPI.h"
#include "session/login/BackendAuthentication.h"

namespace {

const auto& EggTypes() {
    return ObtainableCatalog::Instance().EggTypes();
}

// One key serves two records: the kind's loot rarities in the title data and the player's count.
std::string GetKey(const Egg& egg) {
    return GameStatics::KEY_EGGS + egg.ID;
}

} // namespace

void Eggs::OnCreate() {
    Find<BackendAuthentication>()->OnAuthenticated.Subscribe(this, &Eggs::OnAuthenticated);
}

void Eggs::OnAuthenticated() {
    const CombinedInfo& info = Find<BackendAuthentication>()->Info();
    std::vector<std::string> keys;
    for (const auto& egg : EggTypes()) {
        keys.push_back(GetKey(*egg));
        // A missing or unreadable record leaves no entry, and GetRarityString then gives an empty
        // text.
        if (const auto data = ParseRecord<EggData>(info.FindTitleData(keys.back()).value_or("")))
            m_LootRarities[egg->ID] = data->CategoryRarities;
    }

    const StoredCounts stored(info, keys);
    EggsSaveData owned;
    for (const auto& egg : EggTypes()) {
        // Each kind gets its count, even 0, but only counts above 0 become rows to migrate.
        if (const int count = m_Counts[egg->ID] = stored.ByKey.at(GetKey(*egg)); count > 0)
            owned.Data.push_back({egg->ID, count});
    }
    // SaveAddedEggs raises OnEggsUpdated itself, so listeners hear of the login counts once on
    // either path.
    if (stored.NeedsMigration && !owned.Data.empty())
        SaveAddedEggs(owned, true);
    else
        OnEggsUpdated.Raise(GetTotalEggs());
}

const Egg& Eggs::GetEggType(Rarity rarity) {
    // The catalog's order matters: its first kind stands for Common and its second for every other
    // rarity, so it must list at least two.
    return *EggTypes()[rarity == Rarity::Common ? 0 : 1];
}

int Eggs::GetTotalEggs() const {
    int total = 0;
    for (const auto& egg : EggTypes())
        total += GetTotalEggs(*egg);
    return total;
}

int Eggs::GetTotalEggs(const Egg& egg) const {
    return m_Counts.contains(egg.ID) ? m_Counts.at(egg.ID) : 0;
}

std::vector<const Egg*> Eggs::GetOwnedKinds() const {
    std::vector<const Egg*> kinds;
    for (const auto& egg : EggTypes()) {
        if (GetTotalEggs(*egg) > 0)
            kinds.push_back(egg.get());
    }
    return kinds;
}

std::string Eggs::GetRarityString(const Egg& egg) const {
    return m_LootRarities.contains(egg.ID) ? LootUtility::GetRarityString(m_LootRarities.at(egg.ID)) : "";
}

void Eggs::AddEggs(const Egg& egg, int amount, bool save) {
    Add({{{egg.ID, amount}}}, save);
}

// Adds the items up by kind before saving, so that they travel in one call: items of 2 and 3 eggs
// of the same kind become one row of 5. An empty list sends nothing and raises nothing.
void Eggs::ObtainEggItems(const std::vector<const ObtainableEggItem*>& items) {
    std::map<std::string, int> sums;
    for (const ObtainableEggItem* item : items)
        sums[item->Egg->ID] += item->Amount;
    EggsSaveData added;
    for (const auto& [id, sum] : sums)
        added.Data.push_back({id, sum});
    if (!added.Data.empty())
        Add(added, true);
}

void Eggs::Add(const EggsSaveData& added, bool save) {
    for (const EggDataItem& row : added.Data)
        m_Counts[row.Id] += row.Value;
    if (save)
        SaveAddedEggs(added, false);
    else
        OnEggsUpdated.Raise(GetTotalEggs());
}

void Eggs::SaveAddedEggs(const EggsSaveData& added, bool initial) {
    Find<BackendAPI>()->CloudAddEggs(FormatRecord(added), initial);
    const int total = GetTotalEggs();
    Log::Info("Total Eggs: {}", total);
    OnEggsUpdated.Raise(total);
}

// As with chests, the eggs stay sealed on the server until the hatched pets come back with the second call, and the
// pets and shards show only once it is answered.
void Eggs::HatchEggs(const Egg& egg, int amount, Callback<const HatchResult&> onSuccess) {
    // The egg is captured by reference and used again after both answers, so callers must pass one
    // that lives that long, as the catalog's eggs do.
    const auto onDrawn = [this, &egg, amount, onSuccess](const CloudAnswer& answer) {
        const std::optional<OpenEggsResult> result = answer.As<OpenEggsResult>();
        if (!result) {
            Log::Warning("[Eggs] Failed to open eggs");
            return onSuccess({});
        }
        const Ref<BackendAPI> gateway = Find<BackendAPI>();
        // Taken before the grant, as the counterpart of the snapshot taken after it; the two
        // together describe what the hatch brought.
        const KeptHoldings kept = KeptHoldings::Take();
        HatchResult hatched;
        // The grant runs now, with the dice of the server's answer, but the backend calls it makes
        // are gathered so that they can go along with the settling call.
        GatheredCalls grants =
            gateway->GatherCalls([&] { PickWithDiceOf(answer.Result(), [&] { hatched = GrantContents(*result); }); });
        // Shown only once the server has agreed: until then the holdings are as they were.
        const KeptHoldings granted = KeptHoldings::Take();
        // Has to come before PutBack, while listeners can still see the granted holdings.
        OnContentsDrawn.Raise();
        kept.PutBack();
        const auto onOpened = [this, &egg, amount, onSuccess, hatched, grants, kept,
                               granted](const CloudAnswer& opened) {
            // The holdings were already put back before this call, so a refusal needs no undoing,
            // and the eggs stay in the count.
            if (!opened.As<OpenEggsResult>()) {
                Log::Warning("[Eggs] Failed to open eggs");
                return onSuccess({});
            }
            granted.AddSince(kept);
            grants.Deliver(opened.Result().value("Grants", nlohmann::json::array()));
            // Not saved, because the settling call has already told the backend which eggs were
            // opened and how many.
            AddEggs(egg, -amount, false);
            onSuccess(hatched);
            OnEggHatched.Raise(egg);
        };
        gateway->CloudSettleEggs(egg.ID, amount, grants, {this, onOpened});
    };
    const Ref<Pets> pets = Find<Pets>();
    // Handed over as a function, so the pet data is read when it is called rather than here.
    // Without a Pets component both texts are empty.
    const auto petCounts = [pets] {
        return pets ? std::pair(pets->GetPetsLockedDataJSON(), pets->GetPetsUnLockedDataJSON())
                    : std::pair<std::string, std::string>();
    };
    Find<BackendAPI>()->CloudOpenEggs(egg.ID, amount, petCounts, {this, onDrawn});
}

// A row's value tells what it is: 0 or more is a number of shards, a negative one is a pet of that
// rarity. Rows of 3 and 2 shards of one rarity merge into a single item of 5, while a row of -1
// hatches a pet. A pet that HatchPet doesn't return is left out.
HatchResult Eggs::GrantContents(const OpenEggsResult& result) {
    HatchResult hatched;
    std::map<Rarity, int> shards;
    for (const OpenEggsResultItem& reward : result.Rewards) {
        if (reward.Value >= 0)
            shards[reward.Rarity] += reward.Value;
        else if (const Pet* pet = Find<Pets>()->HatchPet(reward.Rarity))
            hatched.NewPets.push_back(pet);
    }
    for (const auto& [rarity, count] : shards) {
        hatched.Shards.push_back(ObtainablePetShardItem::Make(rarity, count));
        ObtainableHelper::ObtainFrom(RewardRoad::Hatched, *hatched.Shards.back());
    }
    return hatched;
}

Held Eggs::Keep() {
    return KeepValue(this, &Eggs::m_Counts, [](Eggs& self) { self.OnEggsUpdated.Raise(self.GetTotalEggs()); });
}

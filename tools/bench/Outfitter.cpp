/*
 * Readies the hero between battles. Prepare first collects what has been won, waiting for each
 * request through Await, and only then chooses gear, followers and skills, so that the new things
 * are among the choices. Each choice rates what is owned with a simple formula and takes the best.
 * Skills alone also depend on chance, which grows with the losses in a row.
 */
#include "bench/Outfitter.h"

#include "contract/GameConfigurations.h"
#include "engine/core/Enum.h"
#include "hero/companions/CompanionsData.h"
#include "hero/pets/Pets.h"
#include "hero/skills/Skills.h"
#include "items/equipment/Equipment.h"
#include "items/inventory/Inventory.h"
#include "modes/adventure/Adventure.h"
#include "modes/adventure/AdventureProgression.h"
#include "rewards/chests/Chest.h"
#include "rewards/chests/Chests.h"
#include "rewards/eggs/Eggs.h"
#include "skills/damage/DamageSkill.h"
#include "skills/heal/HealAllSkill.h"

#include <algorithm>
#include <fmt/format.h>

namespace {

constexpr float kFavouriteWeight = 1.6f;
constexpr float kDoubtPerLoss = 0.15f;
constexpr float kMostDoubt = 0.45f;
constexpr int kDamagePerStatus = 3;
constexpr int kSpareSlots = 8;

/// Damage for each action point; 0 for a skill that is no plain attack.
float RateAttack(const ScriptableSkill& skill) {
    const DamageSkill* attack = skill.As<DamageSkill>();
    if (!attack || !skill.HasCastableTarget(TargetType::Enemy) || skill.HasAffectedTarget(TargetType::Self))
        return 0;
    const int damage = attack->Damage + kDamagePerStatus * static_cast<int>(skill.Statuses.size());
    // Costs below 15 count as 15, which avoids a division by zero and keeps very cheap attacks
    // from rating too high. 30 damage with two statuses for 20 points gives 36 / 20 = 1.8.
    return static_cast<float>(damage) / static_cast<float>(std::max(skill.APCost, 15));
}

/// A heal that mends the foes as much as the hero is no heal to take.
int RateHeal(const ScriptableSkill* skill) {
    const HealSkill* heal = skill->As<HealSkill>();
    if (!heal || skill->As<HealAllSkill>() || !skill->HasCastableTarget(TargetType::Self))
        return 0;
    return heal->HPIncrease;
}

/// In hit points.
float RateGear(const OwnedItem& item, bool isMagical) {
    if (!item)
        return 0;
    const ObscuredStats stats = item->GetItemStats();
    // The hero's own kind of damage is added once more to the sum below and so weighs double. For
    // a physical hero, 0.1 of physical damage is worth 60 * 0.2 = 12 and 0.1 of magical damage 6.
    const float ownDamage = isMagical ? stats.MagicalDamagePer : stats.PhysicalDamagePer;
    const float resistance = stats.PhysicalResistancePer + stats.MagicalResistancePer;
    return static_cast<float>(stats.MaxHP + stats.MaxAP + stats.Healing + 8 * (stats.MaxMP + stats.Range)) +
           60 * (ownDamage + stats.PhysicalDamagePer + stats.MagicalDamagePer + stats.CriticalPer) + 110 * resistance;
}

void WearBestGear(bool isMagical) {
    Inventory& inventory = *Find<Inventory>();
    Equipment& equipment = *Find<Equipment>();
    const auto rate = [isMagical](const OwnedItem& item) { return RateGear(item, isMagical); };
    std::vector<OwnedItem> items = inventory.GetItems();
    std::ranges::stable_sort(items, std::greater(), rate);

    std::map<WearableSlot, OwnedItem> best;
    OwnedItem twoHander;
    for (const OwnedItem& item : items) {
        // The items come best first and emplace keeps an entry that is already there, so each slot
        // ends up with its best item.
        if (!item->Item->IsTwoHanded)
            best.emplace(item->Item->Slot, item);
        else if (!twoHander)
            twoHander = item;
    }
    // A two-hander has to beat both hands together: 50 wins against 30 + 15, but not against 30 +
    // 25. The lookups may add empty entries, which rate 0 and are skipped when equipping.
    if (rate(twoHander) > rate(best[WearableSlot::MainHand]) + rate(best[WearableSlot::OffHand])) {
        best[WearableSlot::MainHand] = twoHander;
        best.erase(WearableSlot::OffHand);
    }
    for (const auto& [slot, item] : best) {
        if (item && equipment.GetEquippedItem(slot) != item->Item)
            equipment.EquipItem(*item->Item);
    }

    // Throws away the worst items until 8 slots are free, passing over those that are worn. This
    // has to come after equipping, or a newly chosen item could be thrown away. The list is a
    // copy, so removals do not disturb it.
    for (; inventory.GetEmptySpace() < kSpareSlots; items.pop_back()) {
        if (!equipment.IsItemEquipped(items.back()->Item->GetId()))
            inventory.RemoveItem(*items.back()->Item);
    }
}

void SelectBestFollowers() {
    Pets& pets = *Find<Pets>();
    if (!pets.OwnedPets().empty())
        pets.Select(std::ranges::max(pets.OwnedPets(), {}, &Pet::Rarity)->ID);

    CompanionsData& companions = *Find<CompanionsData>();
    std::vector<const CompanionData*> owned = companions.GetCompanions();
    std::ranges::sort(owned, std::greater(), [](const CompanionData* one) {
        // Higher rarity comes first. The Id is negated so that the lower one wins among equals,
        // which keeps the choice the same from one call to the next.
        return std::pair(one->Companion->GetRarity(), -one->Companion->Id);
    });
    owned.resize(std::min<size_t>(owned.size(), CompanionsData::MaxSelected));
    if (owned == companions.SelectedCompanions())
        return;
    // The selection is compared and rebuilt in order, so one companion out of place is enough to
    // clear it and select them all again.
    while (companions.AbandonLastCompanion()) {
    }
    for (const CompanionData* companion : owned)
        companions.SelectCompanion(*companion);
}

} // namespace

void Outfitter::Prepare(int losses) {
    ClaimRegionRewards();
    OpenChests();
    HatchEggs();
    WearBestGear(m_Favourite == SkillMainType::Magical);
    SelectBestFollowers();
    SelectSkills(losses);
}

std::string Outfitter::Describe() {
    const ObscuredStats stats = Find<Equipment>()->GetStats();
    std::string text = fmt::format("HP {:+} AP {:+} physical {:+.2f} magical {:+.2f}", stats.MaxHP, stats.MaxAP,
                                   stats.PhysicalDamagePer, stats.MagicalDamagePer);
    for (const ScriptableSkill* skill : Find<Skills>()->SelectedSkills())
        text += ", " + skill->Name;
    for (const CompanionData* companion : Find<CompanionsData>()->SelectedCompanions())
        text += "; " + companion->Companion->GetName();
    if (const Pet* pet = Find<Pets>()->SelectedPet())
        text += fmt::format("; {} ({} {})", pet->Name, EnumName(pet->Rarity), pet->Generation);
    return text;
}

void Outfitter::ClaimRegionRewards() {
    AdventureProgression& progression = *Find<AdventureProgression>();
    for (const AdventureRegionData& region : Find<Adventure>()->Regions()) {
        if (region.IsCompleted(Difficulty::Normal) && !progression.IsRegionRewardClaimed(region.Region))
            Await([&](auto done) { progression.ClaimRegionReward(region.Region, {this, done}); });
    }
}

void Outfitter::OpenChests() {
    Chests& chests = *Find<Chests>();
    for (const Chest* kind : chests.GetOwnedKinds()) {
        // One request for each kind, up to the most that may be opened at once; what is left over
        // waits for the next Prepare.
        const int count = std::min(chests.GetTotalChests(kind->ID), RewardGrants::kMaxChestsToOpen);
        Await([&](auto done) { chests.OpenChests(*kind, count, {this, done}); });
    }
}

void Outfitter::HatchEggs() {
    Eggs& eggs = *Find<Eggs>();
    for (const Egg* kind : eggs.GetOwnedKinds())
        Await([&](auto done) { eggs.HatchEggs(*kind, 1, {this, done}); });
}

// The AI tries skills in slot order: a heal, the attacks that must cool down, and then one close and one far filler.
void Outfitter::SelectSkills(int losses) {
    Skills& skills = *Find<Skills>();
    Skills::List owned = skills.GetUnlockedSkills();
    // Two losses give a doubt of 0.3, so ratings are scaled by 0.7 to 1.3; from three losses on it
    // stays at 0.45. With no losses the order follows the ratings alone.
    const float doubt = std::min(kMostDoubt, kDoubtPerLoss * static_cast<float>(losses));
    std::map<const ScriptableSkill*, float> ratings;
    for (const ScriptableSkill* skill : owned) {
        const float weight = skill->MainType == m_Favourite ? kFavouriteWeight : 1;
        // Drawn once for each skill and stored, because a sort whose keys changed between
        // comparisons would have no consistent order.
        ratings[skill] = RateAttack(*skill) * weight * m_Whims.Range(1 - doubt, 1 + doubt);
    }
    std::ranges::stable_sort(owned, std::greater(), [&](const ScriptableSkill* skill) { return ratings[skill]; });
    const auto isAttack = [](const ScriptableSkill* skill) { return RateAttack(*skill) > 0; };

    std::vector<int> fillers;
    for (const bool isClose : {true, false}) {
        const auto filler = std::ranges::find_if(owned, [&](const ScriptableSkill* skill) {
            // A range below 2 counts as close. An attack without a cooldown can be used at any
            // time, so one for each distance leaves the AI something to do while the others cool
            // down.
            return isAttack(skill) && skill->Cooldown == 0 && (skill->Range < 2) == isClose;
        });
        if (filler != owned.end())
            fillers.push_back((*filler)->ID);
    }

    std::vector<int> ids{std::ranges::max(owned, {}, RateHeal)->ID};
    for (const ScriptableSkill* skill : owned) {
        // Room is kept for the fillers, which are added last. If MaxSkills were 6, one heal and
        // two fillers would leave room for three attacks with a cooldown.
        if (isAttack(skill) && skill->Cooldown > 0 &&
            std::ssize(ids) + std::ssize(fillers) < GameConfigurations::MaxSkills)
            ids.push_back(skill->ID);
    }
    ids.insert(ids.end(), fillers.begin(), fillers.end());
    if (ids != skills.SelectedSkillIds)
        skills.SelectSkills(ids);
}

void Outfitter::Await(const std::function<void(std::function<void()>)>& request) {
    bool isDone = false;
    request([&] { isDone = true; });
    // The callback refers to a local variable, so this must not return before the request has been
    // answered.
    m_WaitUntil([&] { return isDone; });
}

/*
 * Gives bundles, chests and eggs their texts and grants them. A bundle sends its entries through
 * `ObtainableHelper::ObtainItems`, while chest and egg items hand their kind and amount to the
 * `Chests` or `Eggs` component. Chest and egg items read nearly all they show from the kind they
 * point to, so that pointer must be set before the item is used.
 */
#include "rewards/obtainables/ContainerItems.h"

#include "hero/skills/SkillRarity.h"
#include "rewards/chests/Chest.h"
#include "rewards/chests/Chests.h"
#include "rewards/eggs/Eggs.h"
#include "rewards/obtainables/ObtainableHelper.h"

#include <algorithm>
#include <fmt/format.h>

namespace {

// An amount of 1 gives the bare name; 3 of "Egg" gives "3 Eggs". The plural is a plain "s",
// whatever the name.
std::string Counted(int amount, const std::string& name) {
    return amount == 1 ? name : fmt::format("{} {}s", amount, name);
}

std::string DescribeEntry(const ObtainableItem& entry) {
    // Only skills are marked up; other kinds show their bare name.
    if (entry.GetKind() != ObtainableKind::Skill)
        return entry.GetName();
    // The same letter opens and closes the inner tag: s for an owned skill, u for one that is not
    // owned. The colour tag encloses both.
    return fmt::format("{0}<{1}>{2}</{1}></color>", SkillRarity::GetColorString(entry.GetRarity()),
                       entry.IsOwned() ? 's' : 'u', entry.GetName());
}

} // namespace

std::string ObtainableBundleItem::GetInfoDescription() const {
    std::vector<std::string> names;
    // A missing entry, which would otherwise crash the line, has no name to give.
    for (const Obtainable& entry : Items) {
        if (entry)
            names.push_back(DescribeEntry(*entry));
    }
    return fmt::format("Contains {}", fmt::join(names, ", "));
}

std::string ObtainableBundleItem::GetObtainedDescription(bool success) const {
    return success ? "Bundle obtained" : "Failed to obtain bundle";
}

// An avatar that is owned counts as a skill that is: a bundle of avatars that the player has already won on another
// road would otherwise take its whole price and give nothing.
bool ObtainableBundleItem::IsAvailable() const {
    // One entry worth having is enough: an owned skill beside a currency leaves the bundle
    // available. An empty bundle is not available, since there is no entry to pass the test.
    return std::ranges::any_of(Items, [](const Obtainable& entry) {
        if (!entry)
            return true;
        const ObtainableKind kind = entry->GetKind();
        return (kind != ObtainableKind::Skill && kind != ObtainableKind::Avatar) || !entry->IsOwned();
    });
}

bool ObtainableBundleItem::Obtain(bool) const {
    // The entries are granted kind by kind like any mixed list. A bundle inside this one comes
    // back here through its own `Obtain`.
    ObtainableHelper::ObtainItems(Items);
    return true;
}

std::string ObtainableChestItem::GetIcon() const {
    return Chest->Sprite;
}

std::string ObtainableChestItem::GetName() const {
    return Counted(Amount, Chest->ChestName);
}

std::string ObtainableChestItem::GetInfoDescription() const {
    // A text set on the item itself takes precedence over the one of the chest kind.
    return InfoDescription.empty() ? Chest->Description : InfoDescription;
}

std::string ObtainableChestItem::GetObtainedDescription(bool) const {
    return "You found " + Chest->AssetName;
}

std::string ObtainableChestItem::GetRarityString() const {
    return Find<Chests>()->GetRarityString(*Chest);
}

bool ObtainableChestItem::Obtain(bool) const {
    Find<Chests>()->AddChests(*Chest, Amount, true);
    return true;
}

Obtainable ObtainableEggItem::Make(const ::Egg& egg) {
    auto item = std::make_shared<ObtainableEggItem>();
    // Only the address is kept, so `egg` must outlive the item. `Amount` stays at its default of
    // 1.
    item->Egg = &egg;
    return item;
}

std::string ObtainableEggItem::GetIcon() const {
    return Egg->MainSprite();
}

std::string ObtainableEggItem::GetName() const {
    return Counted(Amount, Egg->Name);
}

std::string ObtainableEggItem::GetObtainedDescription(bool) const {
    return "You found " + Egg->Name;
}

Rarity ObtainableEggItem::GetRarity() const {
    return Egg->Rarity;
}

std::string ObtainableEggItem::GetRarityString() const {
    return Find<Eggs>()->GetRarityString(*Egg);
}

bool ObtainableEggItem::Obtain(bool save) const {
    // `save` is passed on, so `ObtainFrom` can hold it back for an egg that the server has already
    // credited.
    Find<Eggs>()->AddEggs(*Egg, Amount, save);
    return true;
}

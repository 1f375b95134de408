/*
 * Declares rewards that wrap something else: a bundle holds a list of rewards, while a chest or
 * egg item points to a kind and counts it with the inherited `Amount`. `ObtainableOfKind` gives
 * them `GetKind` and `Copy`, and a copy shares the bundle's entries or the kind pointed to.
 */
#pragma once

#include "rewards/obtainables/ObtainableAsset.h"

class Chest;
struct Egg;

// The rewards that hold other rewards.

/// Several rewards granted together.
class ObtainableBundleItem : public ObtainableOfKind<ObtainableBundleItem, ObtainableKind::Bundle> {
public:
    std::string BundleName;
    // May contain null entries, which the methods that walk the list have to allow for.
    Obtainables Items;

    std::string GetName() const override { return BundleName; }
    std::string GetInfoDescription() const override;
    std::string GetObtainedDescription(bool success) const override;
    // A bundle counts as one, whatever the inherited `Amount` says.
    int GetAmount() const override { return 1; }
    /// False when it holds nothing but skills and avatars that the player has.
    bool IsAvailable() const override;
    bool Obtain(bool save = true) const override;
};

/// Chests of one kind.
class ObtainableChestItem : public ObtainableOfKind<ObtainableChestItem, ObtainableKind::Chest> {
public:
    // Not owned, and used without a null check, so it must be set first. The `::` is needed
    // because the member has the same name as its type.
    const ::Chest* Chest = nullptr;

    std::string GetIcon() const override;
    std::string GetName() const override;
    std::string GetInfoDescription() const override;
    std::string GetObtainedDescription(bool success) const override;
    std::string GetRarityString() const override;
    bool Obtain(bool save = true) const override;
};

/// Eggs of one kind.
class ObtainableEggItem : public ObtainableOfKind<ObtainableEggItem, ObtainableKind::Egg> {
public:
    // Not owned either; `Make` sets it from a reference, so it is not null there.
    const ::Egg* Egg = nullptr;

    static Obtainable Make(const ::Egg& egg);

    std::string GetIcon() const override;
    std::string GetName() const override;
    std::string GetInfoDescription() const override { return "Gives a pet or shards when hatched."; }
    std::string GetObtainedDescription(bool success) const override;
    Rarity GetRarity() const override;
    std::string GetRarityString() const override;
    bool Obtain(bool save = true) const override;
};

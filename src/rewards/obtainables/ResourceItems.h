/*
 * Declares rewards that are a kind plus an amount, added to a balance the player already has.
 * ObtainableOfKind ties each class to its ObtainableKind; its third argument lets
 * ObtainableRandomShardItem take over the behaviour of ObtainableShardRarityItem under a kind of
 * its own. The short texts are written here, while whatever needs a game component is in the
 * source file. Most classes use the inherited Amount, both in their name and in Obtain, so the two
 * agree.
 */
#pragma once

#include "rewards/obtainables/ObtainableAsset.h"

// The rewards that add to a balance.

/// Gold or gems.
class ObtainableCurrencyItem : public ObtainableOfKind<ObtainableCurrencyItem, ObtainableKind::Currency> {
public:
    ::CurrencyType Type = ::CurrencyType::Soft;
    // Optional text from the content entry, shown as the info text; when empty, there is none.
    std::string FreeText;

    // For amounts that are known only at run time. The result is not registered in the catalog.
    static Obtainable Make(::CurrencyType type, int amount);

    std::string GetIcon() const override;
    std::string GetName() const override;
    std::string GetInfoText() const override { return FreeText; }
    std::string GetObtainedDescription(bool success) const override;
    bool Obtain(bool save = true) const override;
};

/// Energy; an amount of 1 is a full recharge.
class ObtainableEnergyRefillItem : public ObtainableOfKind<ObtainableEnergyRefillItem, ObtainableKind::EnergyRefill> {
public:
    // Tests for 1 just as Obtain does, so the name tells which of the two effects the player gets.
    // Change both together.
    std::string GetName() const override { return Amount == 1 ? "Energy Recharge" : "Energy Boost"; }
    std::string GetObtainedDescription(bool) const override { return "You found energy"; }
    bool Obtain(bool save = true) const override;
};

/// Ore of one kind.
class ObtainableOreItem : public ObtainableOfKind<ObtainableOreItem, ObtainableKind::Ore> {
public:
    // Must be set to an ore that OreCatalog knows before the name or icon is asked for, because
    // both dereference what Find returns.
    int OreId = 0;

    static Obtainable Make(int oreId, int amount);

    std::string GetIcon() const override;
    std::string GetName() const override;
    std::string GetInfoDescription() const override { return "Material used to craft orbs and upgrade items"; }
    std::string GetObtainedDescription(bool) const override { return "You found ore"; }
    bool Obtain(bool save = true) const override;
};

/// Pet shards, which only the server can store.
class ObtainablePetShardItem : public ObtainableOfKind<ObtainablePetShardItem, ObtainableKind::PetShard> {
public:
    // Selects the balance that is raised as well as the picture and the name.
    Rarity ShardRarity = Rarity::Common;

    static Obtainable Make(Rarity rarity, int amount);

    std::string GetIcon() const override;
    std::string GetName() const override;
    std::string GetObtainedDescription(bool success) const override;
    Rarity GetRarity() const override { return ShardRarity; }
    bool Obtain(bool save = true) const override;
};

/// A fixed number of skill shards.
class ObtainableSkillShardItem : public ObtainableOfKind<ObtainableSkillShardItem, ObtainableKind::SkillShard> {
public:
    // Gives the same text as ObtainableShardRarityItem, so the player sees no difference between
    // the kinds.
    std::string GetName() const override;
    std::string GetObtainedDescription(bool) const override { return "You found skill shards"; }
    bool Obtain(bool save = true) const override;
};

/// The skill shards that stand in for a skill of a rarity.
class ObtainableShardRarityItem : public ObtainableOfKind<ObtainableShardRarityItem, ObtainableKind::ShardRarity> {
public:
    ::Rarity Rarity = ::Rarity::Common;

    std::string GetName() const override;
    std::string GetObtainedDescription(bool) const override { return "You found skill shards"; }
    ::Rarity GetRarity() const override { return Rarity; }
    // The rarity plays no part in the grant: the shards go to one common count, and it only
    // affects how the reward is shown.
    bool Obtain(bool save = true) const override;
};

/// Skill shards found as loot, which stack with those that stand in for a skill.
class ObtainableRandomShardItem
    : public ObtainableOfKind<ObtainableRandomShardItem, ObtainableKind::RandomShard, ObtainableShardRarityItem> {};

/// Entry tickets.
class ObtainableTicketItem : public ObtainableOfKind<ObtainableTicketItem, ObtainableKind::Ticket> {
public:
    std::string GetName() const override;
    std::string GetInfoDescription() const override { return "Allows you to get into places."; }
    std::string GetObtainedDescription(bool) const override { return "You found a ticket"; }
    bool Obtain(bool save = true) const override;
};

/// One tier upgrade kit.
class ObtainableUpgradeKitItem : public ObtainableOfKind<ObtainableUpgradeKitItem, ObtainableKind::UpgradeKit> {
public:
    std::string GetName() const override { return "Upgrade Kit"; }
    std::string GetInfoDescription() const override { return "Can be used to upgrade tiered gear piece."; }
    std::string GetObtainedDescription(bool) const override { return "You found an upgrade kit"; }
    // Fixed to match Obtain, which adds one kit, so an amount in the content entry does not show
    // here.
    int GetAmount() const override { return 1; }
    bool Obtain(bool save = true) const override;
};

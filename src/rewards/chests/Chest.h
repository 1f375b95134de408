#pragma once

#include "contract/Rarity.h"
#include "rewards/obtainables/Obtainable.h"

#include <string>

enum class ChestRewardCategory { Skill, Cosmetic, Egg, PassiveRecipe, Equipment, Companion };

/// A kind of chest. The server draws its stack rewards and rarities; the kind turns each rarity into a reward.
class Chest {
public:
    int ID = 0;
    /// The kind's own name among the chest assets, as the found-text reads it.
    std::string AssetName;
    std::string ChestName;
    std::string Description;
    std::string Sprite;
    std::string OpenSprite;
    std::string EffectColor;
    Obtainables StackRewards;
    Obtainable MainRewardBackup;

    virtual ~Chest() = default;

    /// The stack reward with that id, or null.
    Obtainable GetReward(int rewardId) const;
    /// What the chests panel says of the kind beside its name.
    virtual std::string GetInfoString() const { return {}; }
    /// Something of that rarity which is neither owned nor among `rolledRewards`, or null.
    virtual Obtainable RollCategoryReward(Rarity rarity, const Obtainables& rolledRewards) const;
    /// What a roll that finds nothing gives instead, or null.
    virtual Obtainable GetBackupReward() const { return MainRewardBackup; }
};

/// A chest of mixed loot.
class LootChest : public Chest {
public:
    bool CanRollShards = true;
    std::vector<ChestRewardCategory> MainRewardCategories;

    std::string GetInfoString() const override { return Description; }
    Obtainable RollCategoryReward(Rarity rarity, const Obtainables& rolledRewards) const override;
    Obtainable GetBackupReward() const override;
};

/// A chest of equipment, which pays its price back when it has nothing to give.
class ItemChest : public Chest {
public:
    Obtainable RollCategoryReward(Rarity rarity, const Obtainables& rolledRewards) const override;
    Obtainable GetBackupReward() const override;
};

/// A chest of skills.
class SkillChest : public Chest {
public:
    Obtainable RollCategoryReward(Rarity rarity, const Obtainables& rolledRewards) const override;
};

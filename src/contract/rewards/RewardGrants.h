#pragma once

enum class ObtainableKind {
    Bundle,
    Chest,
    Currency,
    Egg,
    EnergyRefill,
    InvSlots,
    Membership,
    Ore,
    PetShard,
    Recipe,
    ShardRarity,
    RandomShard,
    Skill,
    SkillShard,
    Ticket,
    UpgradeKit,
    Wearable,
    Avatar,
    Companion,
};

/// How a reward reaches the player.
enum class RewardRoad {
    Granted,          ///< Loot, quests, bundles, videos and a chest's category rewards.
    ChestStack,       ///< Drawn by the server as it opens a chest.
    Hatched,          ///< Drawn by the server as it opens an egg.
    CurrencyPurchase, ///< Bought with gold, gems or PvP tokens.
    MoneyPurchase,
};

/// Who stores which reward. Exactly one side does, so that nothing is lost and nothing counts twice.
namespace RewardGrants {

/// The energy that a refill of amount 1 stands for.
inline constexpr int kFullRecharge = 80;
inline constexpr int kMaxChestsToOpen = 5;
inline constexpr int kMaxEggsToHatch = 10;

/// True when the server stores the reward and the game only mirrors it; false when the game saves it by its own call.
bool IsCreditedByServer(ObtainableKind kind, RewardRoad road);
/// False where neither side can store the reward, which content must therefore avoid.
bool IsStored(ObtainableKind kind, RewardRoad road);

int GetRefillEnergy(int amount);

} // namespace RewardGrants

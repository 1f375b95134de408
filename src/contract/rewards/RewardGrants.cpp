/*
 * Decides by kind and road which side stores a reward, and converts refill amounts to energy.
 */
#include "contract/rewards/RewardGrants.h"

#include <algorithm>
#include <initializer_list>

namespace RewardGrants {

bool IsCreditedByServer(ObtainableKind kind, RewardRoad road) {
    using enum ObtainableKind;
    const auto isOneOf = [kind](std::initializer_list<ObtainableKind> kinds) {
        return std::ranges::find(kinds, kind) != kinds.end();
    };
    // The lists differ by road: an egg from a chest stack is credited by the server, but a bought
    // one is not.
    switch (road) {
    case RewardRoad::Granted:
        return false;
    case RewardRoad::ChestStack:
        return isOneOf({Currency, Egg, EnergyRefill, Ore, PetShard, SkillShard, Ticket, UpgradeKit});
    case RewardRoad::Hatched:
        return isOneOf({PetShard});
    case RewardRoad::CurrencyPurchase:
        return isOneOf({Currency});
    case RewardRoad::MoneyPurchase:
        return isOneOf({Currency, EnergyRefill, SkillShard});
    }
    return false;
}

// Other kinds pass on every road; pet shards pass only from chest stacks and hatched eggs.
bool IsStored(ObtainableKind kind, RewardRoad road) {
    // The game has no call that adds pet shards.
    return kind != ObtainableKind::PetShard || IsCreditedByServer(kind, road);
}

// Only an amount of exactly 1 is special: it gives 80, while 2 gives 2.
int GetRefillEnergy(int amount) {
    return amount == 1 ? kFullRecharge : amount;
}

} // namespace RewardGrants

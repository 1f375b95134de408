/*
 * Names, draws and grants the rewards that raise a balance. Each Obtain finds the component that
 * keeps the balance, adds to it and returns true, so the descriptions have no failure to report.
 * Most pass `save` on to that component; pet shards and the shards that stand in for a skill
 * ignore it. The Make functions build rewards in code, without an id or an icon of their own.
 */
#include "rewards/obtainables/ResourceItems.h"

#include "engine/core/Enum.h"
#include "hero/pets/PetShards.h"
#include "hero/skills/SkillShards.h"
#include "items/ores/Ores.h"
#include "items/upgrades/TierUpgradeKits.h"
#include "rewards/currency/CurrencyUIHelper.h"
#include "rewards/currency/PlayerCurrency.h"
#include "rewards/currency/Tickets.h"
#include "rewards/energy/GameEnergy.h"

#include <fmt/format.h>

Obtainable ObtainableCurrencyItem::Make(::CurrencyType type, int amount) {
    auto item = std::make_shared<ObtainableCurrencyItem>();
    item->Type = type;
    item->Amount = amount;
    return item;
}

std::string ObtainableCurrencyItem::GetIcon() const {
    // An icon from the content files wins; a reward from Make has none and shows the currency's
    // own.
    return Icon.empty() ? CurrencyUIHelper::GetCurrencyIcon(Type) : Icon;
}

std::string ObtainableCurrencyItem::GetName() const {
    return fmt::format("{} {}", Amount, PlayerCurrency::GetCurrencyNamePlural(Type));
}

std::string ObtainableCurrencyItem::GetObtainedDescription(bool) const {
    return "You found " + PlayerCurrency::GetCurrencyNamePlural(Type);
}

bool ObtainableCurrencyItem::Obtain(bool save) const {
    Find<PlayerCurrency>()->Increase(Amount, Type, save);
    return true;
}

bool ObtainableEnergyRefillItem::Obtain(bool save) const {
    const Ref<GameEnergy> energy = Find<GameEnergy>();
    // An amount of 1 is a signal and not a quantity: 1 fills the energy up, while 20 adds 20.
    if (Amount == 1)
        energy->RechargeMax(save);
    else
        energy->AddEnergy(Amount, save);
    return true;
}

Obtainable ObtainableOreItem::Make(int oreId, int amount) {
    auto item = std::make_shared<ObtainableOreItem>();
    item->OreId = oreId;
    item->Amount = amount;
    return item;
}

std::string ObtainableOreItem::GetIcon() const {
    // The ore's picture is always used, so an icon set on the reward has no effect.
    return OreCatalog::Instance().Find(OreId)->Icon;
}

std::string ObtainableOreItem::GetName() const {
    return fmt::format("{} {}", Amount, OreCatalog::Instance().Find(OreId)->GetName());
}

bool ObtainableOreItem::Obtain(bool save) const {
    Find<Ores>()->AddOres(OreId, Amount, save);
    return true;
}

Obtainable ObtainablePetShardItem::Make(Rarity rarity, int amount) {
    auto item = std::make_shared<ObtainablePetShardItem>();
    item->ShardRarity = rarity;
    item->Amount = amount;
    return item;
}

std::string ObtainablePetShardItem::GetIcon() const {
    return Icon.empty() ? PetShards::GetSprite(ShardRarity) : Icon;
}

std::string ObtainablePetShardItem::GetName() const {
    return fmt::format("{} {} shards", Amount, EnumName(ShardRarity));
}

std::string ObtainablePetShardItem::GetObtainedDescription(bool) const {
    return fmt::format("You found {} shards", EnumName(ShardRarity));
}

bool ObtainablePetShardItem::Obtain(bool) const {
    // The same call whatever `save` says, because storing pet shards is the server's part.
    Find<PetShards>()->AddShardsLocal(ShardRarity, Amount);
    return true;
}

std::string ObtainableSkillShardItem::GetName() const {
    return fmt::format("{} skill shards", Amount);
}

bool ObtainableSkillShardItem::Obtain(bool save) const {
    Find<SkillShards>()->AddShards(Amount, save);
    return true;
}

std::string ObtainableShardRarityItem::GetName() const {
    return fmt::format("{} skill shards", Amount);
}

bool ObtainableShardRarityItem::Obtain(bool) const {
    // Passes true even when the caller asks for no save, unlike ObtainableSkillShardItem.
    // ObtainableRandomShardItem inherits this.
    Find<SkillShards>()->AddShards(Amount, true);
    return true;
}

std::string ObtainableTicketItem::GetName() const {
    // 1 gives "Ticket" and 3 gives "3 tickets".
    return Amount < 2 ? "Ticket" : fmt::format("{} tickets", Amount);
}

bool ObtainableTicketItem::Obtain(bool save) const {
    Find<Tickets>()->AddTickets(Amount, save);
    return true;
}

bool ObtainableUpgradeKitItem::Obtain(bool save) const {
    // One kit whatever Amount holds, in line with GetAmount.
    Find<TierUpgradeKits>()->AddKits(1, save);
    return true;
}

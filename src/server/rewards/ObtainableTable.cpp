#include "server/rewards/ObtainableTable.h"

#include "contract/CurrencyType.h"
#include "contract/rewards/RewardNames.h"
#include "server/functions/Materials.h"
#include "server/rewards/ContentNames.h"

#include <fmt/format.h>

namespace server {

ObtainableTable::ObtainableTable(const Content& content) {
    for (const std::string& file : content.List("rewards/obtainables")) {
        for (const Json& fields : content.File(file)) {
            const int id = fields.at("Id");
            const std::string where = fmt::format("{}: Id {}", file, id);
            if (fields.contains("Price"))
                Content::ReadCount(fields, "Price", where);
            const int amount = fields.contains("Amount") ? Content::ReadCount(fields, "Amount", where) : 1;
            m_Entries.push_back({id, ReadKind(fields.at("Kind")), amount,
                                 fields.value("ProductId", RewardNames::GetCatalogId(id)), fields});
            m_IdsByKey[fields.at("Key")] = id;
        }
    }
}

const ObtainableEntry* ObtainableTable::Find(int id) const {
    const auto found = std::ranges::find(m_Entries, id, &ObtainableEntry::Id);
    return found == m_Entries.end() ? nullptr : &*found;
}

LootTableItem ObtainableTable::GetRow(const std::string& name) const {
    if (const auto reference = RewardNames::ParseReference(name)) {
        return {.Id = reference->Id,
                .IsWearable = reference->Kind == ObtainableKind::Wearable,
                .CatalogClass = reference->Kind == ObtainableKind::Companion ? RewardNames::CompanionClass : ""};
    }
    const auto found = m_IdsByKey.find(name);
    if (found == m_IdsByKey.end())
        throw std::invalid_argument("there is no reward named \"" + name + "\"");
    return {.Id = found->second};
}

int ObtainableTable::GetId(const std::string& name) const {
    const LootTableItem row = GetRow(name);
    if (row.IsWearable || !row.CatalogClass.empty())
        throw std::invalid_argument("\"" + name + "\" has no id among the obtainables");
    return row.Id;
}

void CreditReward(Context& call, const ObtainableEntry& reward, RewardRoad road) {
    if (!RewardGrants::IsCreditedByServer(reward.Kind, road))
        return;

    using namespace GameStatics;
    Player& player = call.Caller();
    const int amount = reward.Amount;
    switch (reward.Kind) {
    case ObtainableKind::Currency:
        return player.Currencies().Add(GetCurrencyCode(ReadCurrency(reward.Fields.at("Type"))), amount);
    case ObtainableKind::EnergyRefill:
        return player.Currencies().Add(KEY_ENERGY, RewardGrants::GetRefillEnergy(amount));
    case ObtainableKind::SkillShard:
        return player.Currencies().Add(KEY_SKILL_SHARD_CURRENCY, amount);
    case ObtainableKind::Ore:
        return AddOre(call, player, reward.Fields.at("Ore"), amount);
    case ObtainableKind::PetShard:
        return AddPetShards(player, ReadRarity(reward.Fields.at("Rarity")), amount);
    case ObtainableKind::Egg:
        player.ReadOnlyData().AddInt(KEY_EGGS + reward.Fields.at("Egg").get<std::string>(), amount);
        return;
    case ObtainableKind::Ticket:
        player.ReadOnlyData().AddInt(KEY_TICKETS, amount);
        return;
    case ObtainableKind::UpgradeKit:
        return AddKits(player, 1);
    default:
        throw std::logic_error("the server has no way to credit reward " + std::to_string(reward.Id));
    }
}

} // namespace server

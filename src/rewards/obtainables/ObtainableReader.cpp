/*
 * Builds eggs, chests and rewards from JSON content and stops at the first entry that breaks a
 * rule. ReadAll fixes the order: eggs, empty chests, plain rewards, bundles, and then the contents
 * of the chests, because each step points at things made by an earlier one. ReadItem has ReadKind
 * build the right type, then fills in the fields common to all kinds and registers the result by
 * list and by key. Values that are checked but not stored are still read, so that
 * RejectUnreadFields, called once a file is finished, complains only of fields that no step knows.
 */
#include "rewards/obtainables/ObtainableReader.h"

#include "contract/rewards/RewardNames.h"
#include "items/ores/OreCatalog.h"
#include "rewards/chests/Chest.h"
#include "rewards/eggs/Egg.h"
#include "rewards/obtainables/ContainerItems.h"
#include "rewards/obtainables/ResourceItems.h"
#include "rewards/obtainables/UnlockItems.h"

#include <algorithm>
#include <cmath>

namespace {

// Picks the concrete chest type that ReadChest builds; the fields after the switch are the same
// for all three.
enum class ChestClass { LootChest, ItemChest, SkillChest };

// Makes an asset and sets one member through a pointer to it. Field and Value are deduced apart
// from Asset, so a member of a base class works too, as with ObtainableRandomShardItem and the
// Rarity it inherits.
template <typename Asset, typename Field, typename Value>
std::shared_ptr<Asset> MakeWith(Field field, Value value) {
    auto asset = std::make_shared<Asset>();
    (*asset).*field = std::move(value);
    return asset;
}

// Finds a kind by the id in the node. The result points at the object that the unique_ptr owns, so
// it stays valid when the vector grows.
template <typename Kind, typename Id>
const Kind* ReadReference(const std::vector<std::unique_ptr<Kind>>& kinds, Id Kind::*id, const ContentNode& node) {
    const auto found = std::ranges::find(kinds, node.As<Id>(), id);
    // Fail must not return here, as the line after it dereferences the iterator.
    if (found == kinds.end())
        node.Fail("there is no kind with that id");
    return found->get();
}

// The odds reach the game as title data; here they are only checked.
void CheckChance(const ContentNode& node) {
    if (node.As<float>() < 0 || node.As<float>() > 1)
        node.Fail("a chance lies between 0 and 1");
}

void CheckRarities(const ContentNode& node) {
    float total = 0;
    for (const auto& [name, chance] : node.Fields()) {
        if (!ParseEnum<Rarity>(name))
            chance.Fail("that is not a rarity");
        CheckChance(chance);
        total += chance.As<float>();
    }
    // Float sums are rarely exact, so a total within 0.001 of 1 is accepted.
    if (std::abs(total - 1) > 0.001f)
        node.Fail("the chances must add up to 1");
}

// Reads the terms of sale into the item. The kind must already be settled, because the last check
// depends on it.
void ReadOffer(const ContentNode& node, ObtainableAsset& item) {
    // An entry without a price is not for sale. Its other sale fields then stay unread, so
    // ReadItems rejects an entry that gives a category but no price.
    if (!node.Has("Price"))
        return;
    item.Price = node.Get<int>("Price");
    // A price below 0 would pay the player for buying.
    if (item.Price < 0)
        node["Price"].Fail("must be 0 or more");
    item.CurrencyType = node.Get<CurrencyType>("CurrencyType");
    node.Read("Category", item.Category);
    node.Read("IsSinglePurchase", item.IsSinglePurchase);
    // Not kept here; reading it marks the field as known, so that RejectUnreadFields lets it pass.
    node.Get("DisplayWindow", -1);
    // Only a reward sold for real money has a product id, and GetRealItem finds it by that id.
    if (item.CurrencyType == CurrencyType::Real)
        item.ProductId = node.Get<std::string>("ProductId");
    // Refused at load time, since otherwise the player would pay for something that is lost.
    if (!RewardGrants::IsStored(item.GetKind(), RewardRoad::CurrencyPurchase))
        node.Fail("a reward of that kind would not be saved when it is bought");
}

} // namespace

void ObtainableReader::ReadAll() {
    const ContentNode eggs = Content::Load("rewards/eggs.json");
    for (const ContentNode& node : eggs.Items())
        ReadEgg(node);
    // Checked on the whole file, once all the eggs have been counted.
    if (m_Catalog.m_Eggs.size() < 2)
        eggs.Fail("there must be a common and a better kind of egg");
    eggs.RejectUnreadFields();

    // Rewards give chests and chests hold rewards, so the chests are filled last.
    const ContentNode chests = Content::Load("rewards/chests.json");
    for (const ContentNode& node : chests.Items())
        ReadChest(node);
    ReadItems();
    // ReadChest adds exactly one chest per node, so walking the file and the vector side by side
    // pairs each node with its own chest. Skipping or reordering chests in the first pass would
    // break this.
    auto chest = m_Catalog.m_Chests.begin();
    for (const ContentNode& node : chests.Items())
        ReadChestRewards(node, **chest++);
    // Must wait for the second pass, which is the one that reads the backup and the stack rewards.
    chests.RejectUnreadFields();
}

void ObtainableReader::ReadItems() {
    const std::vector<ContentNode> files = Content::LoadFolder("rewards/obtainables");
    // Bundles come last, so that they can name a reward of any file.
    for (const bool bundles : {false, true}) {
        // Each file is walked twice: the first pass takes all but the bundles, the second only the
        // bundles. The files are loaded once and kept, so what both passes read counts together in
        // the final check for unread fields.
        for (const ContentNode& file : files) {
            for (const ContentNode& node : file.Items()) {
                if ((node.Get<ObtainableKind>("Kind") == ObtainableKind::Bundle) == bundles)
                    ReadItem(node);
            }
        }
    }
    for (const ContentNode& file : files)
        file.RejectUnreadFields();
}

void ObtainableReader::ReadEgg(const ContentNode& node) {
    Egg& egg = *m_Catalog.m_Eggs.emplace_back(std::make_unique<Egg>());
    egg.ID = node.Get<std::string>("Id");
    // The egg is already in the list, so the search always finds something. If an earlier egg has
    // the same id, that one is found first and the addresses differ.
    if (ReadReference(m_Catalog.m_Eggs, &Egg::ID, node["Id"]) != &egg)
        node.Fail("that id is taken");
    egg.Name = node.Get<std::string>("Name");
    for (const ContentNode& sprite : node["Sprites"].Items())
        egg.Sprites.push_back(sprite.Sprite());
    if (egg.Sprites.empty())
        node.Fail("an egg needs a picture");
    egg.PieceSprite = node["PieceSprite"].Sprite();
    egg.Color = node.Get<std::string>("Color");
    egg.Rarity = node.Get<Rarity>("Rarity");

    // The checks from here on store nothing in the egg.
    CheckRarities(node["CategoryRarities"]);
    CheckChance(node["PetChance"]);
    // Equal bounds are allowed: 2 to 2 passes, 3 to 2 fails, and so does -1 to 2.
    if (node.Get<int>("MinShards") < 0 || node.Get<int>("MinShards") > node.Get<int>("MaxShards"))
        node.Fail("the shards must range upwards from 0 or more");
}

// Makes the chest and its fixed fields, but leaves its rewards empty, as they do not exist yet.
// ReadChestRewards adds them later.
void ObtainableReader::ReadChest(const ContentNode& node) {
    auto& chests = m_Catalog.m_Chests;
    switch (node.Get<ChestClass>("Class")) {
    case ChestClass::LootChest: {
        auto loot = std::make_unique<LootChest>();
        node.Read("CanRollShards", loot->CanRollShards);
        loot->MainRewardCategories = node.Get<std::vector<ChestRewardCategory>>("Categories");
        if (loot->MainRewardCategories.empty())
            node.Fail("a loot chest needs a category");
        chests.push_back(std::move(loot));
        break;
    }
    case ChestClass::ItemChest:
        chests.push_back(std::make_unique<ItemChest>());
        break;
    case ChestClass::SkillChest:
        chests.push_back(std::make_unique<SkillChest>());
        break;
    }

    Chest& chest = *chests.back();
    chest.ID = node.Get<int>("Id");
    // The same test as for eggs: the first chest with this id must be the one just added.
    if (ReadReference(chests, &Chest::ID, node["Id"]) != &chest)
        node.Fail("that id is taken");
    chest.AssetName = node.Get<std::string>("AssetName");
    chest.ChestName = node.Get<std::string>("Name");
    chest.Description = node.Get<std::string>("Description");
    chest.Sprite = node["Sprite"].Sprite();
    chest.OpenSprite = node["OpenSprite"].Sprite();
    chest.EffectColor = node.Get<std::string>("EffectColor");
    CheckChance(node["CategoryRewardChance"]);
    CheckRarities(node["CategoryRarities"]);
}

void ObtainableReader::ReadChestRewards(const ContentNode& node, Chest& chest) const {
    // Resolved before the stack rewards, because whether there is a backup decides how those are
    // checked.
    if (node.Has("Backup"))
        chest.MainRewardBackup = m_Catalog.Resolve(node["Backup"], RewardRoad::Granted);
    // Without a backup, a loot chest falls back on a stack reward, which the game then grants.
    const bool standsInAsBackup = !chest.MainRewardBackup && dynamic_cast<LootChest*>(&chest);
    // The road tells Resolve how the reward will reach the player. A loot chest without a backup
    // needs stack rewards that can be granted; any other chest needs them to suit a stack.
    for (const ContentNode& name : node.Items("StackRewards"))
        chest.StackRewards.push_back(
            m_Catalog.Resolve(name, standsInAsBackup ? RewardRoad::Granted : RewardRoad::ChestStack));
    // A missing count reads as 0 and passes. A count of 3 with two rewards listed fails.
    if (node.Get("StackRewardCount", 0) > std::ssize(chest.StackRewards))
        node.Fail("it cannot hold more stack rewards than it lists");
}

void ObtainableReader::ReadItem(const ContentNode& node) {
    const std::shared_ptr<ObtainableAsset> item = ReadKind(node);
    item->Id = node.Get<int>("Id");
    // Authored ids run from kFirstAuthoredId up to, but not including, kFirstSkillId, where the
    // ids of skill rewards begin. The item is not in the catalog yet, so FindById can only meet
    // another one.
    if (item->Id < RewardNames::kFirstAuthoredId || item->Id >= RewardNames::kFirstSkillId ||
        m_Catalog.FindById(item->Id))
        node.Fail("that id is taken or out of range");
    // Read after ReadKind, so an amount in the entry replaces the one that a ShardRarity reward
    // took from its table.
    node.Read("Amount", item->Amount);
    // The error points at the amount if the entry has one, and otherwise at the entry, as when the
    // shard table gave 0.
    if (item->Amount < 1)
        (node.Has("Amount") ? node["Amount"] : node).Fail("the amount must be at least 1");
    if (node.Has("Icon"))
        item->Icon = node["Icon"].Sprite();
    // Asks GetIcon rather than the Icon field, because currency, ore and pet shards can supply a
    // picture of their own.
    if (item->GetIcon().empty())
        node.Fail("a reward of that kind needs an icon");
    node.Read("InfoDescription", item->InfoDescription);
    ReadOffer(node, *item);

    m_Catalog.m_Items.push_back(item);
    // emplace leaves an existing key alone and reports false, which is how a repeated key is
    // noticed.
    if (!m_Catalog.m_ByKey.emplace(node.Get<std::string>("Key"), item).second)
        node.Fail("that key is taken");
}

// Builds the type for the entry's kind with the fields that only this kind has. Id, amount, icon
// and offer are left to ReadItem, so the result is incomplete until then.
std::shared_ptr<ObtainableAsset> ObtainableReader::ReadKind(const ContentNode& node) const {
    switch (node.Get<ObtainableKind>("Kind")) {
    case ObtainableKind::Bundle: {
        auto bundle = MakeWith<ObtainableBundleItem>(&ObtainableBundleItem::BundleName, node.Get<std::string>("Name"));
        // Bundled rewards are handed out directly, so each must be of a kind that can be granted.
        for (const ContentNode& name : node["Items"].Items())
            bundle->Items.push_back(m_Catalog.Resolve(name, RewardRoad::Granted));
        return bundle;
    }
    case ObtainableKind::Chest:
        return MakeWith<ObtainableChestItem>(&ObtainableChestItem::Chest,
                                             ReadReference(m_Catalog.m_Chests, &Chest::ID, node["Chest"]));
    case ObtainableKind::Currency: {
        auto money = MakeWith<ObtainableCurrencyItem>(&ObtainableCurrencyItem::Type, node.Get<CurrencyType>("Type"));
        // This is the currency that is given, not the one in the price; real money can be a price
        // but not a reward.
        if (money->Type != CurrencyType::Soft && money->Type != CurrencyType::Hard)
            node.Fail("a currency reward is gold or gems");
        node.Read("FreeText", money->FreeText);
        return money;
    }
    case ObtainableKind::Egg:
        return MakeWith<ObtainableEggItem>(&ObtainableEggItem::Egg,
                                           ReadReference(m_Catalog.m_Eggs, &Egg::ID, node["Egg"]));
    case ObtainableKind::Ore:
        // Keeps only the ore's id; the reward looks the ore up again when it needs the name or
        // icon.
        return MakeWith<ObtainableOreItem>(&ObtainableOreItem::OreId, OreCatalog::Instance().Read(node["Ore"]).Id);
    case ObtainableKind::PetShard:
        return MakeWith<ObtainablePetShardItem>(&ObtainablePetShardItem::ShardRarity, node.Get<Rarity>("Rarity"));
    case ObtainableKind::ShardRarity: {
        auto shards =
            MakeWith<ObtainableShardRarityItem>(&ObtainableShardRarityItem::Rarity, node.Get<Rarity>("Rarity"));
        // The amount comes from the row for the same rarity in the hero's shard table, so the two
        // stay in step. With several rows for a rarity, the last one counts.
        for (const ContentNode& row : Content::Load("hero/skill-shards.json").Items()) {
            if (row.Get<Rarity>("Rarity") == shards->Rarity)
                shards->Amount = row.Get<int>("Reward");
        }
        return shards;
    }
    case ObtainableKind::RandomShard:
        // Unlike ShardRarity, this kind does not consult the shard table; its amount comes from
        // the entry.
        return MakeWith<ObtainableRandomShardItem>(&ObtainableShardRarityItem::Rarity, node.Get<Rarity>("Rarity"));
    case ObtainableKind::EnergyRefill:
        return std::make_shared<ObtainableEnergyRefillItem>();
    case ObtainableKind::InvSlots:
        return std::make_shared<ObtainableInvSlots>();
    case ObtainableKind::Membership:
        return std::make_shared<ObtainableMembershipItem>();
    case ObtainableKind::SkillShard:
        return std::make_shared<ObtainableSkillShardItem>();
    case ObtainableKind::Ticket:
        return std::make_shared<ObtainableTicketItem>();
    case ObtainableKind::UpgradeKit:
        return std::make_shared<ObtainableUpgradeKitItem>();
    // Skill and recipe rewards, for instance, are built from the skill or passive itself and take
    // their ids from it.
    default:
        node.Fail("rewards of that kind need no entry: name them by kind and id, as in \"skill:17\"");
    }
}

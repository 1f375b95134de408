/*
 * Reads the ore kinds and each region's tier odds from content during construction, and afterwards
 * only looks them up. The static caps on rarity decide which ores a match may hold, and the match
 * draws start from that capped list. Adventure draws roll a tier by the odds before picking an
 * ore, while tower draws pick evenly from the whole list. The ore pointers handed out point into
 * m_Ores, so they hold only while that vector is left unchanged.
 */
#include "items/ores/OreCatalog.h"

#include "engine/content/Content.h"
#include "engine/core/Random.h"

#include <algorithm>

namespace {

constexpr int kRegionsPerLand = 3;

Ore ReadOre(const ContentNode& node) {
    return {.Id = node.Get<int>("Id"),
            .Name = node.Get<std::string>("Name"),
            .Rarity = node.Get<Rarity>("Rarity"),
            .Type = node.Get<OreType>("Type"),
            .Icon = node["Icon"].Sprite(),
            .TileId = node.Get<int>("TileId"),
            .DurabilityMin = node.Get<int>("DurabilityMin"),
            .DurabilityMax = node.Get<int>("DurabilityMax"),
            .OresPerHit = node.Get<int>("OresPerHit"),
            .Modes = node.Get<std::vector<GameMode>>("Modes")};
}

std::vector<MatchOreChance> ReadChances(const ContentNode& node) {
    std::vector<MatchOreChance> chances;
    for (const Rarity rarity : EnumValues<Rarity>()) {
        if (node.Has(EnumName(rarity)))
            chances.push_back({rarity, node.Get<float>(EnumName(rarity))});
    }
    // The empty check must come first, because std::ranges::max needs at least one element. A
    // threshold of exactly 1 gives DrawRarity an entry for every roll up to 1.
    if (chances.empty() || std::ranges::max(chances, {}, &MatchOreChance::Chance).Chance != 1)
        node.Fail("the highest threshold must be 1");
    return chances;
}

} // namespace

Rarity AdventureOreChances::DrawRarity() const {
    const float roll = Dice().Value();
    // The thresholds arrive in the order of the Rarity enum, so a copy is sorted by chance before
    // the search. With Common 1, Rare 0.3 and Epic 0.1, a roll of 0.25 passes over 0.1 and stops
    // at 0.3, which gives Rare. Of two equal thresholds the stable sort keeps the earlier one
    // first, and the later one is never drawn.
    std::vector<MatchOreChance> ascending = OreChances;
    std::ranges::stable_sort(ascending, {}, &MatchOreChance::Chance);
    const auto drawn =
        std::ranges::find_if(ascending, [roll](const MatchOreChance& entry) { return entry.Chance >= roll; });
    return drawn == ascending.end() ? Rarity::Common : drawn->Rarity;
}

OreCatalog::OreCatalog() {
    const ContentNode ores = Content::Load("items/ores.json");
    for (const ContentNode& node : ores.Items()) {
        // Searches the ores read so far, so this must run before the new one is added.
        if (Find(node.Get<int>("Id")))
            node["Id"].Fail("is used twice");
        m_Ores.push_back(ReadOre(node));
    }
    // Must follow the loop, since a field counts as read only once ReadOre has asked for it.
    ores.RejectUnreadFields();

    const ContentNode chances = Content::Load("items/ore-chances.json");
    for (const ContentNode& land : chances.Items()) {
        // A land's odds are copied out to one row for each pair of region and difficulty, so
        // GetOreChances can search a flat list.
        for (const AdventureRegion region : land.Get<std::vector<AdventureRegion>>("Regions")) {
            for (const Difficulty difficulty : EnumValues<Difficulty>())
                m_AdventureOreChances.push_back({region, difficulty, ReadChances(land[EnumName(difficulty)])});
        }
    }
    chances.RejectUnreadFields();
}

const OreCatalog& OreCatalog::Instance() {
    return Content::Catalog<OreCatalog>();
}

const Ore* OreCatalog::Find(int id) const {
    const auto found = std::ranges::find(m_Ores, id, &Ore::Id);
    return found == m_Ores.end() ? nullptr : &*found;
}

const Ore* OreCatalog::Find(OreType type) const {
    const auto found = std::ranges::find(m_Ores, type, &Ore::Type);
    return found == m_Ores.end() ? nullptr : &*found;
}

const Ore& OreCatalog::Read(const ContentNode& id) const {
    const Ore* ore = Find(id.As<int>());
    // Fail must not return here, since the next statement dereferences the pointer.
    if (!ore)
        id.Fail("is not the id of an ore");
    return *ore;
}

// The completion regions are settled before the range check, so they get Heroic wherever their
// values lie in the enum. The tier comes from the region's numeric value by integer division:
// value 4 gives 1 on Normal and 3 above it. Reordering AdventureRegion or Rarity therefore changes
// the caps.
Rarity OreCatalog::GetMaxRarity(AdventureRegion region, Difficulty difficulty) {
    if (region == AdventureRegion::HalfCompletion || region == AdventureRegion::MaxCompletion)
        return Rarity::Heroic;
    if (region < AdventureRegion::Dodezi_1 || region > AdventureRegion::Zozaro_3)
        return Rarity::Common;
    // Each land adds a tier, and anything above Normal two more.
    const int tier = static_cast<int>(region) / kRegionsPerLand + (difficulty == Difficulty::Normal ? 0 : 2);
    return std::min(static_cast<Rarity>(tier), Rarity::Heroic);
}

Rarity OreCatalog::GetMaxRarity(int towerFloor) {
    // The floors are tested from the highest down, so each bound is the first floor of its tier:
    // 14 still gives Rare, 15 gives Epic and 20 Heroic.
    if (towerFloor >= 20)
        return Rarity::Heroic;
    if (towerFloor >= 15)
        return Rarity::Epic;
    return towerFloor >= 7 ? Rarity::Rare : Rarity::Common;
}

const AdventureOreChances* OreCatalog::GetOreChances(AdventureRegion region, Difficulty difficulty) const {
    const auto odds = std::ranges::find_if(m_AdventureOreChances, [&](const AdventureOreChances& row) {
        return row.Region == region && row.Difficulty == difficulty;
    });
    return odds == m_AdventureOreChances.end() ? nullptr : &*odds;
}

std::vector<const Ore*> OreCatalog::GetOres(Rarity maxRarity, GameMode mode) const {
    std::vector<const Ore*> ores;
    for (const Ore& ore : m_Ores) {
        if (ore.Rarity <= maxRarity && std::ranges::count(ore.Modes, mode) > 0)
            ores.push_back(&ore);
    }
    return ores;
}

std::vector<const Ore*> OreCatalog::GetAdventureMatchOres(AdventureRegion region, Difficulty difficulty, int minAmount,
                                                          int maxAmount) const {
    const std::vector<const Ore*> candidates = GetAdventureMatchKinds(region, difficulty);
    std::vector<const Ore*> nodes;
    if (candidates.empty())
        return nodes;
    // The upper end of Range is left out, hence the + 1: amounts of 2 to 4 become Range(2, 5).
    const int count = Dice().Range(minAmount, maxAmount + 1);
    const AdventureOreChances* odds = GetOreChances(region, difficulty);
    if (!odds)
        return nodes;
    for (int drawn = 0; drawn < count; ++drawn) {
        std::vector<const Ore*> pool = candidates;
        // The tier is rolled once, when the lambda is made, so all candidates are compared with
        // the same one. If no candidate has that tier, for instance because it lies above the
        // region's cap, the turn adds nothing and the result is shorter than count.
        std::erase_if(pool, [tier = odds->DrawRarity()](const Ore* ore) { return ore->Rarity != tier; });
        if (!pool.empty())
            nodes.push_back(Dice().Pick(pool));
    }
    return nodes;
}

std::vector<const Ore*> OreCatalog::GetAdventureMatchKinds(AdventureRegion region, Difficulty difficulty) const {
    return GetOres(GetMaxRarity(region, difficulty), GameMode::Adventure);
}

std::vector<const Ore*> OreCatalog::GetTowerMatchKinds(int floor) const {
    return GetOres(GetMaxRarity(floor), GameMode::Tower);
}

std::vector<const Ore*> OreCatalog::GetTowerMatchOres(int floor, int minAmount, int maxAmount) const {
    const std::vector<const Ore*> pool = GetTowerMatchKinds(floor);
    std::vector<const Ore*> nodes;
    // The pool never shrinks, so the same ore can be picked again. The empty check keeps Pick from
    // being called without candidates.
    for (int count = Dice().Range(minAmount, maxAmount + 1); count > 0 && !pool.empty(); --count)
        nodes.push_back(Dice().Pick(pool));
    return nodes;
}

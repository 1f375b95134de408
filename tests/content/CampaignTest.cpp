/*
 * Checks the adventure's content as a whole: that its stages can be played, that its regions end
 * in distinct bosses, and that its rewards cover the collectables. The first test builds each
 * stage's map on one shared board and searches it from the player's start. The other two log in
 * with an empty save first, because loot tables, companions and skills are looked up through the
 * managers. For the last one, Finds follows rewards through bundles, chests and eggs and gathers
 * what can come out, which is then compared with the catalogs.
 */
#include "modes/adventure/Campaign.h"

#include "ai/entity/AIEntityTemplate.h"
#include "board/paths/QPath.h"
#include "board/tiles/HexDataType.h"
#include "board/view/HexMapCreator.h"
#include "engine/content/Content.h"
#include "hero/companions/Companions.h"
#include "hero/pets/Pet.h"
#include "hero/skills/Skills.h"
#include "items/model/WearableCatalog.h"
#include "modes/adventure/map/AdventureRegionInfoUI.h"
#include "rewards/chests/Chest.h"
#include "rewards/eggs/Egg.h"
#include "rewards/loot/LootTables.h"
#include "rewards/obtainables/ContainerItems.h"
#include "rewards/obtainables/UnlockItems.h"
#include "skills/ScriptableSkill.h"
#include "skills/passives/PassiveCatalog.h"
#include "support/BoardTest.h"
#include "support/SessionTest.h"

#include <set>

namespace {

using CampaignTest = WithSession<BoardTest>;

/// Everything that follows from some rewards, once their bundles, chests and eggs are opened often enough.
class Finds {
public:
    std::set<int> Wearables, Companions, Skills, Orbs;
    std::set<Rarity> PetRarities;

    // Files one reward under its kind and follows containers recursively. An empty reward is
    // ignored, so rolls that give nothing can be passed straight in.
    void Add(const Obtainable& reward) {
        if (!reward)
            return;
        if (reward->GetKind() == ObtainableKind::Wearable)
            Wearables.insert(reward->Id);
        if (reward->GetKind() == ObtainableKind::Companion)
            Companions.insert(reward->Id);
        if (const auto* skill = reward->As<ObtainableSkillItem>())
            Skills.insert(skill->RewardSkill->ID);
        if (const auto* recipe = reward->As<ObtainableRecipeItem>())
            Orbs.insert(recipe->Passive->Id);
        if (const auto* bundle = reward->As<ObtainableBundleItem>())
            std::ranges::for_each(bundle->Items, [this](const Obtainable& item) { Add(item); });
        // The chest is recorded before it is opened, so one that can contain itself, directly or
        // through a bundle, does not recurse for ever. It also spares repeating thousands of rolls
        // for a chest met again.
        if (const auto* chest = reward->As<ObtainableChestItem>(); chest && m_Opened.insert(chest->Chest).second)
            Open(*chest->Chest);
        // For eggs the possible rarities are enough, since pets are checked by rarity and not one
        // by one.
        if (const auto* egg = reward->As<ObtainableEggItem>(); egg && m_Opened.insert(egg->Egg).second)
            PetRarities.merge(GetRarities("rewards/eggs.json", egg->Egg->ID));
    }

private:
    // Enough rolls to make a miss unlikely: an item drawn once in 500 rolls stays unseen with a
    // chance of about 0.25 percent, (1 - 1/500) to the power of 3000.
    static constexpr int kRolls = 3000;

    // Reads the rarities from the content file by Id; the template lets chests and eggs use
    // different id types. An Id that is not found gives an empty set, and a rarity name that does
    // not parse throws from value().
    template <typename Id>
    static std::set<Rarity> GetRarities(const char* file, const Id& id) {
        std::set<Rarity> rarities;
        for (const ContentNode& kind : Content::Load(file).Items()) {
            if (kind.Get<Id>("Id") != id)
                continue;
            for (const auto& [name, chance] : kind["CategoryRarities"].Fields())
                rarities.insert(ParseEnum<Rarity>(name).value());
        }
        return rarities;
    }

    void Open(const Chest& chest) {
        for (const Obtainable& stack : chest.StackRewards)
            Add(stack);
        // Each rarity is rolled by itself, so a rare one gets as many tries as a common one.
        for (const Rarity rarity : GetRarities("rewards/chests.json", chest.ID)) {
            for (int roll = 0; roll < kRolls; ++roll)
                Add(chest.RollCategoryReward(rarity, {}));
        }
    }

    // Holds chests and eggs together by address, hence the untyped pointers; nothing is owned
    // here.
    std::set<const void*> m_Opened;
};

// The table is found by the region's enum name, not by its display name. The managers must exist
// already, so callers log in first.
std::vector<LootTableItemData> GetLoot(const AdventureRegionData& region) {
    return Find<LootTables>()->GetLootTableItems("Adventure", EnumName(region.Region));
}

} // namespace

TEST_F(CampaignTest, EveryFighterStartsOnASafeTileOfItsOwnFromWhichItCanReachTheHero) {
    LoadBoard();
    std::set<std::string> layouts;
    for (const AdventureRegionData& region : Campaign::Get().Regions) {
        for (const LevelAdventurePoint& stage : region.Stages) {
            SCOPED_TRACE(stage.Name);
            Board().CreateMap(stage.GetMapName());
            const HexMap& map = Board().GetHexMap();
            // Collects each tile that a fighter of this stage starts on. The ally's tile counts
            // only in regions that have an ally.
            std::vector<std::string> starts{stage.PlayerSpawnPoint};
            if (region.Ally)
                starts.push_back(stage.AllySpawnPoint);
            for (const EnemySpawnPoint& enemy : stage.Enemies)
                starts.push_back(enemy.HexId);
            // A set drops duplicates, so it comes out smaller than the list if two fighters share
            // a tile.
            EXPECT_EQ(std::set(starts.begin(), starts.end()).size(), starts.size());
            for (const std::string& start : starts) {
                ASSERT_TRUE(Board().GetHex(start)) << start;
                // A start must be plain ground of type 0; being passable is not enough.
                EXPECT_EQ(At(start).Data().Id, 0) << start;
            }

            QPath search(map, 2, At(stage.PlayerSpawnPoint));
            search.Search();
            std::string tiles;
            for (const Hex* hex : map.GetHexes()) {
                // One character per tile id, in board order, makes a string that is equal for
                // equal layouts. Later maps only retype the same board, so the strings have the
                // same length.
                tiles += static_cast<char>(hex->Data().Id);
                // Ores and summons land on any free tile, so no pocket may be walled off.
                EXPECT_TRUE(hex->Data().Cost < 0 || search.GetMoveCostTo(map, *hex))
                    << hex->GetColumn() << "," << hex->GetRow();
            }
            // The insertion fails if an earlier stage, in whatever region, produced the same
            // string.
            EXPECT_TRUE(layouts.insert(tiles).second) << "another stage has this layout";
        }
    }
}

TEST_F(CampaignTest, EveryRegionEndsInABossOfItsOwnAndShowsAllOfItsLoot) {
    LogInWithAllManagers(nlohmann::json::object());
    const Campaign& campaign = Campaign::Get();
    std::set<const AIEntityTemplate*> bosses;
    for (const AdventureRegionData& region : campaign.Regions) {
        SCOPED_TRACE(region.Name);
        for (const LevelAdventurePoint& stage : region.Stages) {
            // Compares two truths, so it fails both for a last stage without a boss and for a boss
            // stage in the middle of a region. The next check does the same for the first enemy
            // listed.
            EXPECT_EQ(stage.LevelType == AdventureStageType::LevelBoss, region.IsLastStage(stage));
            EXPECT_EQ(stage.Enemies.front().Fighter->Type == EntityType::Boss, region.IsLastStage(stage));
        }
        bosses.insert(region.Stages.back().Enemies.front().Fighter);
        EXPECT_THAT(GetLoot(region), testing::Not(testing::IsEmpty()));
        // Loot and star rewards share the places of the region's info panel, so a new entry in
        // either list can push the sum over the limit.
        EXPECT_LE(GetLoot(region).size() + campaign.StarRewards.size(), AdventureRegionInfoUI::MaxRewards);
    }
    // Fails if two regions share a boss, and also if a region of the enum is absent from the
    // campaign.
    EXPECT_EQ(bosses.size(), EnumValues<AdventureRegion>().size());
}

TEST_F(CampaignTest, EveryCollectableCanBeWonInTheAdventureAlone) {
    LogInWithAllManagers(nlohmann::json::object());
    const Campaign& campaign = Campaign::Get();
    Finds finds;
    finds.Add(campaign.RegionReward);
    for (const AdventureReward& reward : campaign.StarRewards)
        finds.Add(reward.Reward);
    for (const AdventureRegionData& region : campaign.Regions) {
        for (const auto& [row, item] : GetLoot(region)) {
            // Rows that cannot drop are left out: those without a chance, and those whose Min is
            // above the number of stages in a region.
            if (row.Chance > 0 && row.Min <= Campaign::StagesPerRegion)
                finds.Add(item);
        }
    }

    for (const WearableItem& item : WearableCatalog::Instance().All())
        EXPECT_TRUE(finds.Wearables.contains(item.Id)) << item.Name;
    for (const Companion& companion : Find<Companions>()->AllCompanions())
        EXPECT_TRUE(finds.Companions.contains(companion.Id)) << companion.GetName();
    // Skills that a fresh save already has unlocked need no reward.
    for (const ScriptableSkill* skill : Skills::GetActiveSkills())
        EXPECT_TRUE(finds.Skills.contains(skill->ID) || Find<Skills>()->IsUnlocked(skill->ID)) << skill->Name;
    for (const PassiveSkill* orb : PassiveCatalog::Instance().All())
        EXPECT_TRUE(finds.Orbs.contains(orb->Id)) << orb->PassiveName;
    for (const Pet& pet : PetCatalog::Instance().All())
        EXPECT_TRUE(finds.PetRarities.contains(pet.Rarity)) << pet.Name;
}

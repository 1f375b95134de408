/*
 * Builds the campaign from content: a folder of region files, then one file with rewards and
 * difficulty stats. ReadRegion fills in a region and hands it to ReadStage for its stages, and the
 * constructor then checks and sorts across regions. Problems are reported on the content node
 * where they were found. The result holds no player's stars or unlocks.
 */
#include "modes/adventure/Campaign.h"

#include "ai/entity/AIEntityTemplate.h"
#include "board/layouts/GameMaps.h"
#include "rewards/obtainables/ObtainableCatalog.h"
#include "rewards/obtainables/ObtainableItem.h"

#include <algorithm>
#include <set>

namespace {

std::vector<std::string> ReadSprites(const ContentNode& list) {
    std::vector<std::string> sprites;
    for (const ContentNode& sprite : list.Items())
        sprites.push_back(sprite.Sprite());
    return sprites;
}

// The region's id and ally must already be read, since the stage copies the one and depends on the
// other.
LevelAdventurePoint ReadStage(const ContentNode& node, const AdventureRegionData& region) {
    LevelAdventurePoint stage;
    stage.ID = node.Get<int>("Id");
    stage.Name = node.Get<std::string>("Name");
    stage.Region = region.Region;
    node.Read("Type", stage.LevelType);
    node.Read("LevelNumber", stage.LevelNumber);
    stage.PlayerSpawnPoint = node.Get<std::string>("Player");
    // Only a region with an ally needs a start hex for it, so the field is not asked for
    // elsewhere.
    if (region.Ally)
        stage.AllySpawnPoint = node.Get<std::string>("Ally");
    // Fields are keyed by hex id, and their order becomes the order in which the enemies take
    // turns.
    for (const auto& [hexId, fighter] : node["Enemies"].Fields())
        stage.Enemies.push_back({&AIEntityTemplate::Read(fighter), hexId});

    if (stage.Enemies.empty())
        node.Fail("a stage needs an enemy");
    // The layout's name comes from the stage id, not from LevelNumber: id 4 needs "room_5".
    if (!GameMaps::Get().FindMap(stage.GetMapName()))
        node.Fail("there is no layout named \"" + stage.GetMapName() + "\"");
    return stage;
}

AdventureRegionData ReadRegion(const ContentNode& file) {
    AdventureRegionData region;
    region.Region = static_cast<AdventureRegion>(file.Get<int>("Id"));
    // The cast accepts whatever number the file has; turning it into a name and back shows whether
    // the enum really has that value.
    if (!ParseEnum<AdventureRegion>(EnumName(region.Region)))
        file["Id"].Fail("no region has this id");
    region.Name = file.Get<std::string>("Name");
    region.Land = file.Get<std::string>("Land");
    region.Description = file.Get<std::string>("Description");
    region.Environment = file.Get<EnvironmentType>("Environment");
    region.Color = file.Get<std::string>("Color");
    region.Backdrop = file["Backdrop"].Sprite();
    region.Ground = ReadSprites(file["Ground"]);
    region.Scenery = ReadSprites(file["Scenery"]);
    // Must come before the stages, because ReadStage looks at region.Ally.
    if (file.Has("Ally"))
        region.Ally = &AIEntityTemplate::Read(file["Ally"]);
    for (const ContentNode& stage : file["Stages"].Items())
        region.Stages.push_back(ReadStage(stage, region));

    if (region.Stages.size() != Campaign::StagesPerRegion)
        file["Stages"].Fail("a region has " + std::to_string(Campaign::StagesPerRegion) + " stages");
    // Has to follow the last read, or fields that are still to be read would count as unknown.
    file.RejectUnreadFields();
    return region;
}

} // namespace

Campaign::Campaign() {
    std::set<int> stageIds;
    for (const ContentNode& file : Content::LoadFolder("adventure/regions")) {
        Regions.push_back(ReadRegion(file));
        // Ids must be unique across the whole campaign, not just within a region, since the layout
        // name is made from the id alone.
        for (const LevelAdventurePoint& stage : Regions.back().Stages) {
            if (!stageIds.insert(stage.ID).second)
                file.Fail("the stage id " + std::to_string(stage.ID) + " is taken");
        }
    }
    // Bonus regions have values below Dodezi_1 and would come first if sorted by value alone. The
    // leading flag, false before true, moves them to the end.
    std::ranges::stable_sort(Regions, {},
                             [](const auto& region) { return std::pair(region.IsBonus(), region.Region); });

    const ContentNode file = Content::Load("adventure/campaign.json");
    for (const ContentNode& node : file["StarRewards"].Items())
        StarRewards.push_back({ObtainableCatalog::Read(node["Reward"]), node.Get<int>("Stars")});
    RegionReward = ObtainableCatalog::Read(file["RegionReward"]);
    FreePacks = ObtainableCatalog::ReadList(file["FreePacks"]);
    // An empty list passes this check too.
    if (!std::ranges::all_of(FreePacks,
                             [](const Obtainable& pack) { return pack->GetKind() == ObtainableKind::Bundle; }))
        file["FreePacks"].Fail("a free pack must be a bundle");
    // Normal is not read from the file, so its entry keeps the default-constructed stats. The
    // others are stored by enum value, which is how GetStats looks them up.
    for (const Difficulty difficulty : {Difficulty::Hard, Difficulty::Nightmare}) {
        const ContentNode node = file[EnumName(difficulty)];
        m_Stats.at(static_cast<size_t>(difficulty)) = {node.Get<ObscuredStats>("Enemy"),
                                                       node.Get<ObscuredStats>("BossStageEnemy"),
                                                       node.Get<ObscuredStats>("Ally")};
    }
    file.RejectUnreadFields();
}

const Campaign& Campaign::Get() {
    return Content::Catalog<Campaign>();
}

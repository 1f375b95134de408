/*
 * Gathers the layouts of the playable maps, raids, god fights and tutorials and checks each on one
 * shared board. A search from one standable tile has to reach the others, and fighters of a layout
 * must start on different tiles. A second test feeds the tutorial reader broken scenarios and
 * expects an error that names the fault.
 */
#include "board/grid/HexMap.h"
#include "board/layouts/GameMaps.h"
#include "board/paths/QPath.h"
#include "board/tiles/HexDataType.h"
#include "board/view/HexMapCreator.h"
#include "engine/content/Content.h"
#include "modes/gods/GodFight.h"
#include "modes/raids/Raid.h"
#include "tutorial/introduction/TutorialScript.h"

#include "support/BoardTest.h"

#include <fmt/format.h>

#include <set>

namespace {

using LayoutsTest = BoardTest;

/// A layout and the tiles that its mode puts fighters on; random starts have none.
struct Placing {
    // The same layout may appear in several placings, since modes can share maps.
    std::string Layout;
    std::vector<std::string> Starts;
};

// Walks the four sources in turn. Raid rooms are numbered from 1 and read until HasRoom says there
// are no more, so a gap in the numbering would end the walk early.
std::vector<Placing> GetPlacings() {
    std::vector<Placing> placings;
    for (const std::string& name : GameMaps::Get().GetPlayableMapNames())
        placings.push_back({name, {}});
    for (const Raid& raid : RaidCatalog::Get().Raids) {
        for (int room = 1; raid.HasRoom(room); ++room) {
            Placing placing{raid.GetMapName(room), {raid.GetRoom(room).PlayerSpawnHexId}};
            for (const RaidEnemyData& enemy : raid.GetRoom(room).Enemies)
                placing.Starts.push_back(enemy.SpawnHexId);
            placings.push_back(placing);
        }
    }
    for (const GodFight& fight : GodFightCatalog::Get().Fights)
        placings.push_back({fight.MapName, {fight.PlayerSpawnHex, fight.GodSpawnHex}});
    for (const TutorialScenarioData& scenario : TutorialScript::Get().Scenarios) {
        Placing placing{scenario.MapName, {scenario.Player.SpawnHexID}};
        for (const TutorialScenarioEntity& entity : scenario.Entities)
            placing.Starts.push_back(entity.SpawnHexID);
        placings.push_back(placing);
    }
    return placings;
}

} // namespace

// Fighters, ores, summons and random starts may land on any tile that can be stood on, so a layout may have no
// pocket that is walled off from the rest, and no two fighters may share a start.
TEST_F(LayoutsTest, EveryLayoutIsOnePieceAndItsFightersStartApart) {
    LoadBoard();
    std::set<std::string> named;
    for (const auto& [layout, starts] : GetPlacings()) {
        SCOPED_TRACE(layout);
        named.insert(layout);
        Board().CreateMap(layout);
        const HexMap& map = Board().GetHexMap();
        // A negative cost marks a tile that nobody can stand on.
        const auto standable = [](const Hex* hex) { return hex->Data().Cost >= 0; };
        const auto first = std::ranges::find_if(map.GetHexes(), standable);
        ASSERT_NE(first, map.GetHexes().end());
        // The starting tile does not matter: if the standable tiles form one piece, each of them
        // reaches the rest.
        QPath search(map, 2, **first);
        search.Search();
        // The tile the search began on passes by comparison, without asking for its cost.
        for (const Hex* hex : map.GetHexes() | std::views::filter(standable))
            EXPECT_TRUE(hex == *first || search.GetMoveCostTo(map, *hex)) << hex->GetColumn() << "," << hex->GetRow();
        EXPECT_EQ(std::set(starts.begin(), starts.end()).size(), starts.size());
    }
    // Counts distinct names and keeps the test from passing on lists that came back nearly empty.
    EXPECT_GE(named.size(), 40u);
}

// A scripted fight is read before its board is built, so a misplaced start must be refused there, with its place.
TEST_F(LayoutsTest, AScenarioStartsItsFightersOnlyOnTilesOfItsLayoutThatCanBeStoodOn) {
    LoadBoard();
    const std::string layout = TutorialScript::Get().Scenarios.front().MapName;
    // The board is built only to find a tile that is really blocked in this layout; the scenarios
    // below are read without it.
    Board().CreateMap(layout);
    const auto blocked =
        std::ranges::find_if(Board().GetHexMap().GetHexes(), [](const Hex* hex) { return hex->Data().Cost < 0; });
    ASSERT_NE(blocked, Board().GetHexMap().GetHexes().end());
    const std::string wall = fmt::format("{},{}", (*blocked)->GetColumn(), (*blocked)->GetRow());
    const std::string open = TutorialScript::Get().Scenarios.front().Player.SpawnHexID;

    // Each row holds the map, the player's tile, the enemy's tile and a part of the expected
    // message. Only one value per row is wrong, so the message can be tied to it.
    const std::vector<std::tuple<std::string, std::string, std::string, std::string>> cases = {
        {"no-such-layout", open, open, "there is no layout"},
        {layout, "99,0", open, "Player.Hex: \"" + layout + "\" has no such tile"},
        {layout, open, wall, "Enemies[0].Hex: nobody can stand on this tile"},
    };
    // Doubled braces are how the format string writes a literal brace; the three single pairs take
    // map, player and enemy.
    constexpr auto kScenario = R"({{"Map": "{}", "Player": {{"Fighter": "apprentice", "Hex": "{}"}},
        "Enemies": [{{"Fighter": "vault-slime", "Hex": "{}"}}], "Tasks": []}})";
    for (const auto& [map, player, enemy, fault] : cases) {
        // Parsing stays outside the checked lambda, so malformed JSON cannot pass for the expected
        // refusal.
        const ContentNode scenario = ContentNode::Parse(fmt::format(kScenario, map, player, enemy), "scenario.json");
        EXPECT_THAT([&] { TutorialScenarioData{scenario}; },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(fault)));
    }
}

#include "board/layouts/GameMaps.h"
#include "board/objects/MapObject.h"
#include "board/paths/QPath.h"
#include "board/tiles/HexDataTypes.h"
#include "board/view/HexMapCreator.h"
#include "contract/AdventureRegion.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"

#include "support/BoardTest.h"

#include <regex>

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

using BoardContentTest = BoardTest;

} // namespace

TEST_F(BoardContentTest, RaggedRowsAreCutOrFilledWithGround) {
    const MapData layout("ragged", "0,0,3|0,9,0,4,4|x,2|");
    EXPECT_EQ(layout.Columns, 3);
    EXPECT_EQ(layout.Rows, 4);
    std::string cells;
    for (int cell = 0; cell < 12; ++cell)
        cells += std::to_string(layout.GetHexTypeId(cell % 3, cell / 3));
    EXPECT_EQ(cells, "003090020000");
    EXPECT_EQ(layout.GetHexTypeId(3, 1), 0);

    const MapData& unknown = GameMaps::Get().GetMap("no such layout");
    EXPECT_TRUE(unknown.IsRandom());
    EXPECT_EQ(unknown.Columns * unknown.Rows, 48);
}

TEST_F(BoardContentTest, AMalformedLayoutIsNamed) {
    for (const std::string body : {R"("Picture": [". .", ". ?"])", R"("Picture": [". .", "."])", R"("Picture": [])",
                                   R"("Data": "0,77")", R"("Data": ""}, {"Name": "cave", "Data": "")"}) {
        const ContentNode file = ContentNode::Parse(R"({"Maps": [{"Name": "cave", )" + body + "}]}", "caves.json");
        EXPECT_THAT([&] { GameMaps({file}); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr("caves.json"), HasSubstr("\"cave\""))))
            << body;
    }
}

TEST_F(BoardContentTest, AMalformedTileKindIsNamedAndNoneAtAllLeavesPlainGround) {
    for (const std::string fault : {R"("Id": 0)", R"("Id": 1, "Symbol": ".")", R"("Id": 1, "Cots": 2)",
                                    R"("Id": 1, "Visuals": {"Ground": ["tiles/none"]})"}) {
        const ContentNode file = ContentNode::Parse(
            R"({"Kinds": [{"Id": 0, "Name": "Ground", "Symbol": "."}, {"Name": "Bog", )" + fault + "}]}", "bog.json");
        EXPECT_THAT([&] { HexDataTypes({file}); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr("bog.json"), HasSubstr("Kinds[1]"))))
            << fault;
    }

    const HexDataTypes none(std::vector<ContentNode>{});
    EXPECT_EQ(Log::TakeErrors().size(), 1u);
    EXPECT_EQ(none.GetHexType(5).Cost, 1);
}

TEST_F(BoardContentTest, BasicKindsHaveNoGapsAndDescribeThemselves) {
    const HexDataTypes& kinds = HexDataTypes::Get();
    for (int id = 0; id < kinds.GetNonOreTileTypeAmount(); ++id)
        EXPECT_EQ(kinds.HexTypes()[id].Id, id);

    const std::pair<const char*, const char*> cases[] = {
        {R"("Cost": 1)", ""},
        {R"("Cost": -1, "IsVisibilityBlocked": true)", "Impassable\nBlock visibility"},
        {R"("Cost": 2, "Effects": {"MP": -1, "AP": 20})",
         "Move cost: 2 \nLose 1  at start of turn\nGain 20  at start of turn"},
        {R"("Stats": {"PhysicalDamage": 0.15, "MagicalDamage": -0.3, "Healing": 4})",
         "+15%  damage\n-30%  damage\n+4 "},
        {R"("TileType": "Object")", "Destructible"},
        {R"("TileType": "Object", "IsTargetable": false)", ""},
    };
    for (const auto& [fields, text] : cases) {
        const HexDataType kind(ContentNode::Parse(std::string(R"({"Id": 1, "Name": "Bog", )") + fields + "}", "bog"));
        EXPECT_EQ(std::regex_replace(kind.GetDetails(), std::regex("<sprite[^>]*> ?"), ""), text);
    }
}

TEST_F(BoardContentTest, VersusLayoutsJoinTheirCornersAndFavourNeitherSide) {
    LoadBoard();
    int count = 0;
    for (const std::string& name : GameMaps::Get().GetPlayableMapNames()) {
        if (name.find("pvp") == std::string::npos)
            continue;
        ++count;
        Board().CreateMap(name);
        const HexMap& map = Board().GetHexMap();
        QPath search(map, 2, At("0,0"));
        search.Search();
        for (const Hex* corner : Board().GetSpawnHexes(false))
            EXPECT_TRUE(corner->Data().Danger <= 2 && search.GetMoveCostTo(map, *corner)) << name;
        for (const Hex* hex : map.GetHexes())
            EXPECT_EQ(&hex->Data(), &map.GetHex(7 - hex->GetColumn(), 5 - hex->GetRow())->Data()) << name;
    }
    EXPECT_GE(count, 10);
    EXPECT_THAT(GameMaps::Get().GetRandomPvPMapName(), HasSubstr("pvp"));
}

TEST_F(BoardContentTest, AMapObjectKeepsToItsModesAndRegions) {
    const MapObjectSpawn nest(ContentNode::Parse(
        R"({"Name": "Nest", "TileId": 203, "DestructEffect": "effects/leaf", "DestructSound": "trap",
            "SummonObject": "slime", "Modes": ["Adventure", "Tower"], "AdventureRegions": ["Dodezi_1"]})",
        "nest"));
    EXPECT_TRUE(nest.CanSpawn(GameMode::Adventure, AdventureRegion::Dodezi_1));
    EXPECT_FALSE(nest.CanSpawn(GameMode::Adventure, AdventureRegion::Vuzez_1));
    EXPECT_TRUE(nest.CanSpawn(GameMode::Tower, std::nullopt));
    EXPECT_FALSE(nest.CanSpawn(GameMode::Challenge, AdventureRegion::Dodezi_1));
}

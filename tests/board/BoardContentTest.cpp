/*
 * Checks how layouts, tile kinds, their looks and map objects are read, mostly from short JSON
 * texts written into the tests. Content files are read strictly: a fault is logged with the file
 * and the entry, and the rest still loads. Title data is read leniently, with odd values and
 * repeated names let through. Other tests go over the game's own catalogs and hold them to general
 * rules, such as fair versus layouts. Log::TakeErrors hands over the errors logged so far, so it
 * is called right after each faulty load.
 */
#include "board/layouts/GameMaps.h"
#include "board/objects/MapObject.h"
#include "board/paths/QPath.h"
#include "board/tiles/HexDataTypes.h"
#include "board/view/HexMapCreator.h"
#include "contract/AdventureRegion.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "foundation/time/JsonHelper.h"

#include "support/BoardTest.h"

#include <regex>

#include <fmt/format.h>

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using BoardContentTest = BoardTest;

} // namespace

TEST_F(BoardContentTest, RaggedRowsAreCutOrFilledWithGround) {
    // The first row sets the width of 3. The second is cut to 0,9,0, the third reads x as 0 and is
    // filled up to 0,2,0, and the bar at the end opens a fourth row of ground.
    const MapData layout("ragged", "0,0,3|0,9,0,4,4|x,2|");
    EXPECT_EQ(layout.Columns, 3);
    EXPECT_EQ(layout.Rows, 4);
    std::string cells;
    // Walks row by row: cell 4 is column 1, row 1, where the 9 stands.
    for (int cell = 0; cell < 12; ++cell)
        cells += std::to_string(layout.GetHexTypeId(cell % 3, cell / 3));
    EXPECT_EQ(cells, "003090020000");
    // The text has a 4 in this place, but the column was cut off, and a read outside the layout
    // gives ground.
    EXPECT_EQ(layout.GetHexTypeId(3, 1), 0);

    // An unknown name is no error: it gives a random layout of 48 tiles.
    const MapData& unknown = GameMaps::Get().GetMap("no such layout");
    EXPECT_TRUE(unknown.IsRandom());
    EXPECT_EQ(unknown.Columns * unknown.Rows, 48);
}

TEST_F(BoardContentTest, AMalformedLayoutIsNamedAndTheRestStillLoads) {
    struct Case {
        std::string Entry;
        std::string Fault;
        // The cells of "cave" as it is then read, row 0 first; "-" when it is left out.
        std::string Cells;
    };
    // An unknown symbol or a short row becomes ground, and a long row is cut. An unknown id is
    // reported but kept, so "077" is a 0 followed by a 77. Unknown fields cost the whole entry.
    // The entry with the taken name closes its own braces to add a second layout, and the first
    // one stands.
    const Case cases[] = {
        {R"("Name": "cave", "Picture": [". .", ". ?"])", "'?'", "00|00"},
        {R"("Name": "cave", "Picture": ["# .", "."])", "\".\" is not as long", "00|30"},
        {R"("Name": "cave", "Picture": [". #", ". # # #"])", "\". # # #\" is not as long", "03|03"},
        {R"("Name": "cave", "Picture": [])", "no tile", "random"},
        {R"("Name": "cave", "Data": "0,77")", "the id 77", "077"},
        {R"("Name": "cave", "Data": "0,3"}, {"Name": "cave", "Data": "")", "taken", "03"},
        {R"("Name": "cave", "Pictur": [". ."])", "Data", "-"},
        {R"("Name": "cave", "Data": "0", "Rows": 2)", "Rows", "-"},
    };
    for (const Case& test : cases) {
        const ContentNode file =
            ContentNode::Parse(R"({"Maps": [{)" + test.Entry + R"(}, {"Name": "hall", "Data": "0,4"}]})", "caves.json");
        const GameMaps layouts({file});
        const std::vector<std::string> errors = Log::TakeErrors();
        // Exactly one error for each fault: a second message about the same entry would fail too.
        ASSERT_EQ(errors.size(), 1u) << test.Entry;
        EXPECT_THAT(errors[0], AllOf(HasSubstr("caves.json: Maps["), HasSubstr(test.Fault))) << test.Entry;

        // This layout follows the faulty one in the file, so finding it whole shows that reading
        // went on.
        EXPECT_EQ(layouts.GetMap("hall").GetHexTypeId(1, 0), 4) << test.Entry;
        // FindMap gives null for a name that was left out, where GetMap would answer with a random
        // layout and hide the difference.
        const MapData* cave = layouts.FindMap("cave");
        std::string cells = cave ? "" : "-";
        if (cave && cave->IsRandom())
            cells = "random";
        for (int row = 0; cave && !cave->IsRandom() && row < cave->Rows; ++row) {
            cells += row > 0 ? "|" : "";
            for (int column = 0; column < cave->Columns; ++column)
                cells += std::to_string(cave->GetHexTypeId(column, row));
        }
        EXPECT_EQ(cells, test.Cells) << test.Entry;
    }
}

TEST_F(BoardContentTest, AMalformedTileKindIsNamedAndPlainGroundTakesItsPlace) {
    // With a usable id of its own, the faulty kind is replaced by plain ground under that id. When
    // the id itself is at fault, the entry is dropped.
    const std::pair<std::string, std::string> cases[] = {
        {R"("Id": 1, "Symbol": ".", "Cost": 2)", "Symbol: the symbol of \"Bog\" is taken; plain ground stands"},
        {R"("Id": 1, "Cots": 2)", "Cots: is not a known field; plain ground stands"},
        {R"("Id": 1, "Cost": 2, "Visuals": {"SpriteData": [{"EnvType": "Any", "SpriteVariations": ["tiles/none"]}]})",
         "\"tiles/none\" in art; plain ground stands"},
        {R"("Id": 0, "Cost": 2)", "Id: the id of \"Bog\" is negative or taken; it is left out"},
        {R"("Id": "one", "Cost": 2)", "Id: must be a whole number; it is left out"},
    };
    for (const auto& [fault, message] : cases) {
        const ContentNode file =
            ContentNode::Parse(R"({"Kinds": [{"Id": 0, "Name": "Ground", "Symbol": ".", "Cost": 1}, {"Name": "Bog", )" +
                                   fault + R"(}, {"Id": 2, "Name": "Moss", "Cost": 3}]})",
                               "bog.json");
        const HexDataTypes kinds({file});
        EXPECT_THAT(Log::TakeErrors(),
                    testing::ElementsAre(AllOf(HasSubstr("bog.json: Kinds[1]."), HasSubstr(message))))
            << fault;
        EXPECT_EQ(kinds.GetHexType(0).Name, "Ground") << fault;
        // Holds for both outcomes: the id leads either to the plain ground put in place or, when
        // the entry was dropped, to the fallback for unknown ids. A cost of 2 would mean that the
        // faulty entry got through.
        EXPECT_EQ(kinds.GetHexType(1).Cost, 1) << fault;
        EXPECT_EQ(kinds.GetHexType(2).Cost, 3) << fault;
    }

    // Even without a single file the lookup must give a kind that can be walked on, with one error
    // to tell of it.
    const HexDataTypes none(std::vector<ContentNode>{});
    EXPECT_EQ(Log::TakeErrors().size(), 1u);
    EXPECT_EQ(none.GetHexType(5).Cost, 1);
}

TEST_F(BoardContentTest, BasicKindsHaveNoGapsAndDescribeThemselves) {
    const HexDataTypes& kinds = HexDataTypes::Get();
    // For these kinds the place in the list equals the id, so a gap or a swapped pair fails here.
    for (int id = 0; id < kinds.GetNonOreTileTypeAmount(); ++id)
        EXPECT_EQ(kinds.HexTypes()[id].Id, id);

    // Ordinary values add no line, so a plain cost of 1 gives an empty text. Fractions are shown
    // as percentages, 0.15 as +15%, and whole amounts as they are.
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
        // Icons are taken out together with one space after them. That leaves the double spaces
        // and the space at the end in the expected texts.
        EXPECT_EQ(std::regex_replace(kind.GetDetails(0), std::regex("<sprite[^>]*> ?"), ""), text);
    }
}

TEST_F(BoardContentTest, TitleDataKindsKeepTheirRecordOrderAndCostNothingUnlessTheySayIt) {
    // The second argument is the catalog that lends the looks: the kind with id 9 takes them from
    // there, not from its own record.
    const HexDataTypes kinds(R"({"Data": [{"Id": 3, "Name": "Mountain", "Cost": -1}, {"Id": 0, "Name": "Ground"},
                                          {"Id": 9, "Name": "Void", "Cost": 1, "Visuals": {"SpriteType": "Sprite", "Scale": 2}},
                                          {"Id": 0, "Name": "Second"}]})",
                             HexDataTypes::Get());
    std::vector<int> ids;
    for (const HexDataType& kind : kinds.HexTypes())
        ids.push_back(kind.Id);
    // Nothing is sorted or dropped here, not even the second record with id 0.
    EXPECT_THAT(ids, testing::ElementsAre(3, 0, 9, 0));
    // The base kind is the first record whatever its id, and it also answers for ids that are not
    // in the list, such as 5.
    EXPECT_EQ(kinds.GetBaseHexType().Name, "Mountain");
    EXPECT_EQ(kinds.GetHexType(5).Name, "Mountain");
    // Of two records with one id, the earlier one is found.
    EXPECT_EQ(kinds.GetHexType(0).Name, "Ground");
    // A record that names no cost gets 0, while a kind made in code starts at 1.
    EXPECT_EQ(kinds.GetHexType(0).Cost, 0);
    EXPECT_EQ(HexDataType().Cost, 1) << "a fresh tile's kind";

    const HexDataType shrine = HexDataType::FromTitleData(
        ContentNode::Parse(R"({"Id": 4, "Name": "Shrine", "StatsHolder": {"Range": 1, "Summons": 3}})", "shrine"));
    EXPECT_EQ(shrine.Stats.Range, 1);
    EXPECT_EQ(shrine.Stats.MaxSummons, 0) << "a tile lends no summons";
    EXPECT_EQ(kinds.GetHexType(9).Visuals.SpriteData, HexDataTypes::Get().GetHexType(9).Visuals.SpriteData)
        << "the record's own looks, of whatever form, are passed over";
}

TEST(HexLooksTest, ASpriteAndATintAreTheEnvironmentsOwnElseTheFirstEntrysAndTheLastForAnyElseWhite) {
    using enum EnvironmentType;
    const auto looks = [](std::vector<HexSpriteData> entries) {
        HexVisuals visuals;
        visuals.SpriteData = std::move(entries);
        return visuals;
    };
    // With one sprite in each entry, GetSprite has a single possible answer for it.
    const HexSpriteData rocky{Rocky, {"tiles/rocky-1"}, "#111111"};
    const HexSpriteData any{Any, {"tiles/any-1"}, "#222222"};
    const HexSpriteData lastAny{Any, {"tiles/any-2"}, "#333333"};
    EXPECT_EQ(looks({rocky, any}).GetColor(Rocky), "#111111");
    // Colour and sprite fall back differently. For Desert the colour comes from the entry for Any,
    // while the sprite further down comes from the first entry, here the rocky one.
    EXPECT_EQ(looks({rocky, any}).GetColor(Desert), "#222222");
    EXPECT_EQ(looks({any, lastAny}).GetColor(Desert), "#333333");
    EXPECT_EQ(looks({rocky}).GetColor(Desert), "#ffffff");

    EXPECT_EQ(looks({rocky, any}).GetSprite(Any), "tiles/any-1");
    EXPECT_EQ(looks({rocky, any}).GetSprite(Desert), "tiles/rocky-1") << "the first entry, not the one for Any";
    EXPECT_EQ(looks({}).GetSprite(Rocky), "");
    // An entry that matches but lists no sprites gives an empty name.
    EXPECT_EQ(looks({{Rocky, {}, "#ffffff"}}).GetSprite(Rocky), "");

    // Neither a sprite type nor a scale is given, so the checks below also pin down their
    // defaults.
    const HexDataType kind(ContentNode::Parse(R"({"Id": 1, "Name": "Bog", "Visuals": {"SpriteData": [
        {"EnvType": "Sewer", "SpriteVariations": ["tiles/mud"], "Color": "#80a0b0c0"}]}})",
                                              "bog"));
    EXPECT_EQ(kind.Visuals.GetColor(Sewer), "#80a0b0c0");
    EXPECT_EQ(kind.Visuals.SpriteType, SpriteType::Single);
    EXPECT_EQ(kind.Visuals.Scale, (std::array<float, 3>{1, 1, 1}));
    const auto read = [](std::string_view visuals) {
        return HexDataType(
            ContentNode::Parse(fmt::format(R"({{"Id": 1, "Name": "Bog", "Visuals": {}}})", visuals), "bog"));
    };
    // A kind read on its own throws at a fault. It is the catalog that turns such faults into
    // logged errors and goes on.
    EXPECT_THROW(read(R"({"SpriteData": [{"EnvType": "Sewer", "Color": "red"}]})"), ContentError);
    EXPECT_THROW(read(R"({"SpriteType": "Texture"})"), ContentError) << "a texture with no picture";
    EXPECT_THROW(read(R"({"Scale": [1, 2]})"), ContentError);
    EXPECT_EQ(read(R"({"Scale": [1.5, 0.5, 1]})").Visuals.Scale, (std::array<float, 3>{1.5f, 0.5f, 1}));
}

TEST(HexDetailsTest, WithSpacesTheLinesAreIndented) {
    // Empty lines are dropped before the indenting, so B follows A directly. The first line gets
    // one space and the next one three.
    EXPECT_EQ(HexDataType::CreateDetailsString({"A", "", "B"}, 1), " A\n   B");
    EXPECT_EQ(HexDataType::CreateDetailsString({"A", "", "B"}, 0), "A\nB");
    // The dropped line does not count as the first: A takes that place, and its indent is one
    // space here too.
    EXPECT_EQ(HexDataType::CreateDetailsString({"", "A"}, 2), " A");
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
        // One search from the corner 0,0 serves the reach checks of all spawn tiles of the layout.
        QPath search(map, 2, At("0,0"));
        search.Search();
        for (const Hex* corner : Board().GetSpawnHexes(false))
            EXPECT_TRUE(corner->Data().Danger <= 2 && search.GetMoveCostTo(map, *corner)) << name;
        // A half turn of the 8 by 6 board maps 0,0 to 7,5 and 2,1 to 5,4. The addresses are
        // compared, so both tiles must share the very same kind and not merely look alike.
        for (const Hex* hex : map.GetHexes())
            EXPECT_EQ(&hex->Data(), &map.GetHex(7 - hex->GetColumn(), 5 - hex->GetRow())->Data()) << name;
    }
    // Guards the loop itself: were the layouts renamed, it would skip them all and pass without
    // checking anything.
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
    // The regions narrow down Adventure only, so Tower needs none. A listed region does not help a
    // mode that is not listed, as the last check shows.
    EXPECT_TRUE(nest.CanSpawn(GameMode::Tower, std::nullopt));
    EXPECT_FALSE(nest.CanSpawn(GameMode::Challenge, AdventureRegion::Dodezi_1));
}

TEST(TitleDataLayoutsTest, LayoutsAreReadAsTheTitleDataHoldsThemAfterTheBaseOne) {
    // Holds the odd cases together: an empty name, no name at all, a repeated name, a cell that is
    // not a number and a layout without cells.
    const GameMaps maps = GameMaps::FromTitleData(R"({"Maps": [
        {"Name": "pvp_1", "Data": "0,0,3|0,9,0"}, {"Name": "", "Data": "3"}, {"Data": "3"},
        {"Name": "pvp_1", "Data": "4"}, {"Name": "tutorial_1", "Data": "0,x,2|"}, {"Name": "open", "Data": ""}]})");
    // The size of 3 by 2 shows that the first of the two layouts with this name is found; the
    // later one has a single cell.
    const MapData& first = maps.GetMap("pvp_1");
    EXPECT_EQ(std::tuple(first.Columns, first.Rows, first.GetHexTypeId(2, 0), first.GetHexTypeId(1, 1)),
              std::tuple(3, 2, 3, 9));
    // The x is read as 0, and the bar at the end adds a row of ground, which makes 2 rows.
    const MapData& trailing = maps.GetMap("tutorial_1");
    EXPECT_EQ(std::tuple(trailing.Rows, trailing.GetHexTypeId(1, 0), trailing.GetHexTypeId(2, 0),
                         trailing.GetHexTypeId(0, 1), trailing.GetHexTypeId(2, 1)),
              std::tuple(2, 0, 2, 0, 0));
    EXPECT_TRUE(maps.GetMap("open").IsRandom());
    // The text is the name and the number of cells: 3 by 2 gives 6, and a random layout has 0.
    EXPECT_EQ(std::tuple(first.ToString(), trailing.ToString(), maps.GetMap("open").ToString()),
              std::tuple("pvp_1|6", "tutorial_1|6", "open|0"));
    // The base layout comes first and the tutorial one is left out. Entries without a name are
    // gone, while the repeated one is listed twice.
    EXPECT_EQ(maps.GetPlayableMapNames(), (std::vector<std::string>{"Random", "pvp_1", "pvp_1", "open"}));
    EXPECT_EQ(maps.GetRandomPvPMapName(), "pvp_1");
    const MapData& unknown = maps.GetMap("nowhere");
    EXPECT_EQ(std::tuple(unknown.Name, unknown.Columns, unknown.Rows, unknown.IsRandom()),
              std::tuple("Random", 8, 6, true));

    // No text, an empty list and a list under another name all come to the same: the base layout
    // alone, without an exception.
    for (const char* empty : {"", R"({"Maps": []})", R"({"Layouts": [{"Name": "a"}]})"})
        EXPECT_EQ(GameMaps::FromTitleData(empty).GetPlayableMapNames(), std::vector<std::string>{"Random"}) << empty;
}

TEST(TitleDataLayoutsTest, ObjectsAreCutOutOfAnArrayWithTheirNestedOnes) {
    // An empty array gives no result, just as a missing field does, so callers have one case to
    // handle.
    EXPECT_FALSE(JsonHelper::GetJsonObjectArray(R"({"Data": []})", "Data"));
    EXPECT_FALSE(JsonHelper::GetJsonObjectArray(R"({"Other": [{"a": 1}]})", "Data"));
    const auto objects =
        JsonHelper::GetJsonObjectArray(R"({"Data" : [ {"a": [{"b": {}}, {"c": 2}]}, {"d": 3} ], "e": {}})", "Data");
    ASSERT_TRUE(objects);
    EXPECT_THAT(*objects, ElementsAre(R"({"a": [{"b": {}}, {"c": 2}]})", R"({"d": 3})"));
}

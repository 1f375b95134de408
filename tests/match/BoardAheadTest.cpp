#include "board/layouts/GameMaps.h"
#include "board/tiles/HexDataTypes.h"
#include "board/view/HexMapCreator.h"
#include "engine/core/Random.h"
#include "engine/quick/DockItem.h"
#include "engine/scene/Scenes.h"
#include "modes/adventure/Adventure.h"
#include "session/startup/SceneLoader.h"
#include "session/startup/SceneNames.h"
#include "support/BattleTest.h"

#include <QQuickItem>
#include <algorithm>
#include <tuple>

namespace {

// Two stages of one region whose boards differ in what stands on their tiles.
constexpr int kStage = 3;
constexpr int kOtherStage = 5;

/// The tiles of the stage's layout, and what stands on them in the stage's region.
struct StageBoard {
    int Tiles = 0;
    std::vector<QString> Props;
};

StageBoard BoardOf(int stageId) {
    Adventure& adventure = *Find<Adventure>();
    adventure.SetLaunchedStage(stageId);
    const MapData& layout = GameMaps::Get().GetMap(adventure.GetLaunchedStage()->GetMapName());
    const EnvironmentType environment = adventure.GetLaunchedRegionData().Environment;
    StageBoard board{.Tiles = layout.Columns * layout.Rows};
    for (int row = 0; row < layout.Rows; ++row) {
        for (int column = 0; column < layout.Columns; ++column) {
            const HexDataType& kind = HexDataTypes::Get().GetHexType(layout.GetHexTypeId(column, row));
            if (const std::string prop = kind.Visuals.GetEnvironmentSprite(environment); !prop.empty())
                board.Props.push_back(QString::fromStdString(prop));
        }
    }
    std::ranges::sort(board.Props);
    return board;
}

std::vector<QQuickItem*> ViewsIn(const char* dock, std::string_view file = {}) {
    std::vector<QQuickItem*> views;
    for (QQuickItem* view : DockItem::Named(dock)->childItems()) {
        if (file.empty() || std::string_view(view->metaObject()->className()).starts_with(file))
            views.push_back(view);
    }
    std::ranges::sort(views);
    return views;
}

/// What stands on the board's tiles, shown.
std::vector<QString> ShownProps() {
    std::vector<QString> sprites;
    for (const QQuickItem* prop : ViewsIn(ui::Layer::World, "HexProp")) {
        if (prop->isVisible())
            sprites.push_back(prop->property("sprite").toString());
    }
    std::ranges::sort(sprites);
    return sprites;
}

/// The ground sprite of each tile, from the front row back, each row from the left.
std::vector<std::tuple<qreal, qreal, QString>> GroundSprites() {
    std::vector<std::tuple<qreal, qreal, QString>> sprites;
    for (const QQuickItem* tile : ViewsIn(ui::Layer::Ground, "HexComponent"))
        sprites.emplace_back(-tile->y(), tile->x(), tile->property("sprite").toString());
    std::ranges::sort(sprites);
    return sprites;
}

bool IsBoardBuilt() {
    return Scenes::ActiveName() == Adventure::kSceneName && Find<HexMapCreator>()->IsMapCreated();
}

class BoardAheadTest : public BattleScreenTest {
protected:
    void SetUp() override { LogInWithAllManagers(VeteranAccount()); }
};

TEST_F(BoardAheadTest, TheLaunchedStagesBoardIsMadeBeneathTheLoadingScreenAndAnotherStageShowsItsOwn) {
    const StageBoard launched = BoardOf(kStage);
    const StageBoard other = BoardOf(kOtherStage);
    ASSERT_NE(launched.Props, other.Props) << "the two stages must tell their boards apart";

    Find<Adventure>()->SetLaunchedStage(kStage);
    SceneLoader::LoadScene(Adventure::kSceneName);
    ASSERT_TRUE(StepUntil([&] {
        return std::ssize(ViewsIn(ui::Layer::Ground)) == 2 * launched.Tiles &&
               ViewsIn(ui::Layer::World, "HexProp").size() == launched.Props.size();
    })) << "a pair of views for each tile, and one for each tile on which something stands";
    EXPECT_EQ(Scenes::ActiveName(), SceneNames::Loading);
    const std::vector<QQuickItem*> madeAhead = ViewsIn(ui::Layer::Ground);
    EXPECT_TRUE(std::ranges::none_of(madeAhead, &QQuickItem::isVisible)) << "hidden beneath the loading screen";
    const std::vector<QQuickItem*> propsAhead = ViewsIn(ui::Layer::World, "HexProp");
    EXPECT_TRUE(std::ranges::none_of(propsAhead, [](const QQuickItem* prop) {
        return prop->property("sprite").toString().isEmpty();
    })) << "each in the look of its tile";
    ASSERT_TRUE(StepUntil(IsBoardBuilt));
    Step();
    EXPECT_EQ(ViewsIn(ui::Layer::Ground), madeAhead) << "the board shows the views made ahead, and no others";
    EXPECT_TRUE(std::ranges::all_of(madeAhead, &QQuickItem::isVisible));
    EXPECT_EQ(ViewsIn(ui::Layer::World, "HexProp"), propsAhead);
    EXPECT_EQ(ShownProps(), launched.Props);

    // Launched in its place while the scene made for the first waits, the other stage's board shows its own tiles.
    Find<Adventure>()->SetLaunchedStage(kStage);
    SceneLoader::LoadScene(Adventure::kSceneName);
    ASSERT_TRUE(StepUntil([] { return Scenes::ActiveName() == SceneNames::Loading; }));
    ASSERT_TRUE(StepUntil([&] { return std::ssize(ViewsIn(ui::Layer::Ground)) == 2 * launched.Tiles; }));
    Find<Adventure>()->SetLaunchedStage(kOtherStage);
    ASSERT_TRUE(StepUntil(IsBoardBuilt));
    Step();
    EXPECT_EQ(std::ssize(ViewsIn(ui::Layer::Ground)), 2 * other.Tiles);
    EXPECT_EQ(ShownProps(), other.Props);
}

// The ground sprites are picked at random as the board is built, in its order, whether its views were made beneath the
// loading screen or the stage was loaded at once.
TEST_F(BoardAheadTest, TheGroundSpritesPickedAsTheBoardIsBuiltAreTheSameWithViewsMadeAhead) {
    // Seeded as the scene comes in, before any of its components has started.
    const Tracked seeder;
    Scenes::OnLoaded().Subscribe(&seeder, [](const std::string& name) {
        if (name == Adventure::kSceneName)
            SeedRandom(kStage);
    });
    Find<Adventure>()->SetLaunchedStage(kStage);
    SceneLoader::LoadScene(Adventure::kSceneName);
    ASSERT_TRUE(StepUntil(IsBoardBuilt));
    Step();
    const auto madeAhead = GroundSprites();
    ASSERT_FALSE(madeAhead.empty());
    ASSERT_TRUE(std::ranges::any_of(madeAhead, [&](const auto& tile) {
        return std::get<2>(tile) != std::get<2>(madeAhead.front());
    })) << "the stage's ground must draw from more than one sprite";

    // Loaded at once, as a restart does, the scene makes no views ahead.
    const int64_t starts = Scenes::StartCount();
    Scenes::Load(Adventure::kSceneName);
    ASSERT_TRUE(StepUntil([&] { return Scenes::StartCount() > starts && IsBoardBuilt(); }));
    Step();
    EXPECT_EQ(GroundSprites(), madeAhead);
    Scenes::OnLoaded().Unsubscribe(&seeder);
}

} // namespace

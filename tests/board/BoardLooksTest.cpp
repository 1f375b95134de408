#include "board/BoardControls.h"
#include "board/grid/HexMetrics.h"
#include "board/state/HexMapState.h"
#include "board/tiles/HexDataTypes.h"
#include "board/view/HexMapCreator.h"
#include "engine/core/Enum.h"
#include "engine/quick/DockItem.h"
#include "engine/quick/FlatLayer.h"
#include "engine/quick/QuickDisplay.h"
#include "engine/quick/RasterItem.h"
#include "engine/quick/SpriteCache.h"
#include "engine/world/Camera.h"
#include "engine/world/WorldView.h"
#include "skills/SkillCatalog.h"
#include "skills/casting/MatchPlayerSkills.h"
#include "support/BoardTest.h"
#include "support/Pictures.h"

#include <QImage>
#include <QQuickWindow>

namespace {

constexpr int kFirebolt = 340;
// The least mean difference of the colour channels, out of 255, that an eye takes in at a glance.
constexpr int kPlainToSee = 25;

/// Sprites are drawn on worker threads, as on screen, while it lasts.
struct SpritesDrawnInBackground {
    SpritesDrawnInBackground() { DrawSpritesInBackground(true); }
    ~SpritesDrawnInBackground() { DrawSpritesInBackground(std::nullopt); }
    SpritesDrawnInBackground(const SpritesDrawnInBackground&) = delete;
    SpritesDrawnInBackground& operator=(const SpritesDrawnInBackground&) = delete;
};

/// A board of every environment, drawn, with the hero on turn.
class BoardLooksTest : public BoardTest {
protected:
    BoardLooksTest() : BoardTest(true) {}

    void LoadBoardOf(EnvironmentType environment) {
        LoadBoard({". . . . . .", " . . . . . .", ". . . . . ."},
                  [environment](SceneBuilder& scene) { scene.Add<HexMapState>(environment); });
        PlaceHero("0,0", {kFirebolt});
        PlaceDummy("5,2");
        StartMatch();
        WaitSeconds(1);
    }

    /// The mean colour of a patch of the face of the tile `hexId`, beside the middle where the cost is written.
    QColor FaceOf(const QImage& picture, std::string_view hexId) {
        const Vec2 middle = HexMetrics::GetPosition(At(hexId).Coordinates);
        const Vec2 point = Camera::Main().WorldToScreen(middle + Vec2{0.6f, 0.3f});
        const qreal scale = picture.devicePixelRatio();
        int red = 0, green = 0, blue = 0, count = 0;
        for (int dy = -4; dy <= 4; ++dy) {
            for (int dx = -4; dx <= 4; ++dx, ++count) {
                const QColor pixel = picture.pixelColor(int(point.X * scale) + dx, int(point.Y * scale) + dy);
                red += pixel.red(), green += pixel.green(), blue += pixel.blue();
            }
        }
        return QColor(red / count, green / count, blue / count);
    }

    QImage Picture() {
        WaitSeconds(0.5f);
        return GetDriver().Display().Window().grabWindow();
    }

    QImage Drawing() { return GetDriver().Display().Window().grabWindow(); }

    static int Difference(const QColor& one, const QColor& other) {
        return (std::abs(one.red() - other.red()) + std::abs(one.green() - other.green()) +
                std::abs(one.blue() - other.blue())) /
               3;
    }

    /// The largest difference of a pixel between the tiles `from` and `to`, both included.
    static int LargestDifferenceOfTiles(const QImage& one, const QImage& other, std::string_view from,
                                        std::string_view to) {
        const auto corner = [&one](std::string_view hexId) {
            const Vec2 point = Camera::Main().WorldToScreen(HexMetrics::GetPosition(At(hexId).Coordinates));
            return QPointF(point.X, point.Y) * one.devicePixelRatio();
        };
        const QRect tiles = QRectF(corner(from), corner(to)).normalized().toRect();
        int largest = 0;
        for (int y = tiles.top(); y <= tiles.bottom(); ++y) {
            for (int x = tiles.left(); x <= tiles.right(); ++x)
                largest = std::max(largest, Difference(one.pixelColor(x, y), other.pixelColor(x, y)));
        }
        return largest;
    }
};

} // namespace

TEST_F(BoardLooksTest, MoveAndRangeHighlightsStandOutOnEveryEnvironment) {
    for (const EnvironmentType environment : EnumValues<EnvironmentType>()) {
        LoadBoardOf(environment);
        const QImage moves = Picture();
        Find<MatchPlayerSkills>()->ActivateTargetMode(SkillCatalog::Instance().Get(kFirebolt));
        const QImage range = Picture();

        // A lit tile against an unlit one of the same picture, both of plain ground.
        const std::string name = EnumName(environment);
        EXPECT_GE(Difference(FaceOf(moves, "1,0"), FaceOf(moves, "4,1")), kPlainToSee) << name << " moves";
        EXPECT_GE(Difference(FaceOf(moves, "0,1"), FaceOf(moves, "5,0")), kPlainToSee) << name << " moves";
        EXPECT_GE(Difference(FaceOf(range, "1,0"), FaceOf(range, "5,1")), kPlainToSee) << name << " range";
        EXPECT_GE(Difference(FaceOf(range, "0,1"), FaceOf(range, "5,0")), kPlainToSee) << name << " range";
        const QColor walk = FaceOf(moves, "1,0");
        EXPECT_GT(walk.green(), std::max(walk.red(), walk.blue())) << name << ": a tile to walk to is lit green";
    }
}

TEST_F(BoardLooksTest, ATileThatWasVoidShowsItsGroundAgain) {
    LoadBoardOf(EnvironmentType::Rocky);
    Tiles().UpdateHex("3,1", HexDataTypes::VoidHexId);
    const QImage hole = Picture();
    Tiles().UpdateHex("3,1", HexDataTypes::BaseHexId);
    const QImage ground = Picture();

    EXPECT_GE(Difference(FaceOf(hole, "3,1"), FaceOf(hole, "4,1")), kPlainToSee);
    EXPECT_LT(Difference(FaceOf(ground, "3,1"), FaceOf(ground, "4,1")), kPlainToSee);
}

TEST_F(BoardLooksTest, SpecialTilesShedParticlesNowAndThenButNotOnceTheyTurnToGround) {
    LoadBoard({"~ ~ ~ ~ ~ ~", " ~ ~ ~ ~ ~ ~", "~ ~ ~ ~ ~ ~"});
    const double loaded = Time::Now();
    PlaceHero("0,0", {kFirebolt});
    PlaceDummy("5,2");
    StartMatch();
    const auto particles = [] {
        int count = 0;
        for (const Hex* hex : Board().GetHexMap().GetHexes()) {
            for (const Ref<SceneObject>& child : Board().GetHexGO(hex)->Children())
                count += child->Get<WorldEffect>() ? 1 : 0;
        }
        return count;
    };
    const float interval = BoardControls::Get().ParticleInterval;
    WaitSeconds(interval - 0.2f);
    EXPECT_EQ(particles(), 0);
    for (int frame = 0; particles() == 0 && frame < Time::kFramesPerSecond; ++frame)
        Step();
    EXPECT_EQ(particles(), 1);
    EXPECT_NEAR(Time::Now() - loaded, interval, 1.0 / Time::kFramesPerSecond) << "made as soon as it is due";
    WaitSeconds(0.1f);
    EXPECT_EQ(particles(), 1);

    for (const Hex* hex : Board().GetHexMap().GetHexes())
        Tiles().UpdateHex(hex->GetID(), HexDataTypes::BaseHexId);
    WaitSeconds(0.1f);
    EXPECT_EQ(particles(), 0);
    WaitSeconds(3);
    EXPECT_EQ(particles(), 0);
}

// Once the board has rested, its ground shows as one picture, drawn again in the frame that a tile changes.
TEST_F(BoardLooksTest, TheGroundDrawnAsOnePictureLooksAsItsTilesDrawnOneByOne) {
    LoadBoardOf(EnvironmentType::Rocky);
    const FlatLayer* ground = GetDriver().Display().Canvas().findChild<FlatLayer*>();
    ASSERT_NE(ground, nullptr);
    Drawing();
    EXPECT_FALSE(ground->IsShowingPicture()) << "the tiles show themselves until they have rested";
    WaitSeconds(1.1f);
    // The picture is taken in this frame, which the tiles still draw themselves, and shown in the next.
    const QImage tileByTile = Drawing();
    const QImage drawing = Drawing();
    ASSERT_TRUE(ground->IsShowingPicture());

    ASSERT_EQ(drawing.size(), tileByTile.size());
    int differing = 0, largest = 0;
    for (int y = 0; y < drawing.height(); ++y) {
        for (int x = 0; x < drawing.width(); ++x) {
            const int difference = Difference(drawing.pixelColor(x, y), tileByTile.pixelColor(x, y));
            differing += difference > 0 ? 1 : 0;
            largest = std::max(largest, difference);
        }
    }
    EXPECT_LE(largest, 1) << differing << " pixels differ";
    EXPECT_THAT(ItemsWalkedUnseen(GetDriver().Display().Window()), testing::IsEmpty())
        << "the tiles behind the picture are left out of the screen's drawing";

    Tiles().UpdateHex("3,1", HexDataTypes::VoidHexId);
    const QImage hole = Picture();
    EXPECT_GE(Difference(FaceOf(hole, "3,1"), FaceOf(hole, "4,1")), kPlainToSee);

    // Tiles that change on frames running show themselves again.
    Tiles().UpdateHex("3,1", HexDataTypes::BaseHexId);
    Drawing();
    Step();
    Tiles().UpdateHex("4,1", HexDataTypes::VoidHexId);
    Drawing();
    const QImage shownAgain = Drawing();
    ASSERT_FALSE(ground->IsShowingPicture());
    EXPECT_LT(Difference(FaceOf(shownAgain, "3,1"), FaceOf(shownAgain, "5,1")), kPlainToSee);
    EXPECT_GE(Difference(FaceOf(shownAgain, "4,1"), FaceOf(shownAgain, "5,1")), kPlainToSee);
}

// After a zoom the tiles draw their pictures anew at their new size in the background, each showing its old picture
// stretched meanwhile: the ground's picture stands in for them in the same way, and is then drawn sharp.
TEST_F(BoardLooksTest, TheGroundsPictureStandsInStretchedWhileItsTilesAreDrawnAnewAfterAZoom) {
    LoadBoardOf(EnvironmentType::Rocky);
    const FlatLayer* ground = GetDriver().Display().Canvas().findChild<FlatLayer*>();
    ASSERT_NE(ground, nullptr);
    Drawing();
    WaitSeconds(1.1f);
    Drawing();
    Drawing();
    ASSERT_TRUE(ground->IsShowingPicture());

    std::optional<SpritesDrawnInBackground> inBackground(std::in_place);
    const qreal before = RasterItem::PixelsPerUnitOf(*ground);
    Drive("wheel hex 2,1 1");
    int framesRedrawing = 0;
    for (int frame = 0; frame < Time::kFramesPerSecond; ++frame, Step()) {
        Drawing();
        ASSERT_TRUE(ground->IsShowingPicture()) << "frame " << frame;
        ASSERT_NE(RasterItem::PixelsPerUnitOf(*ground), before);
        if (CountSpritesBeingDrawn() == 0)
            break;
        ++framesRedrawing;
    }
    EXPECT_GT(framesRedrawing, 0) << "the tiles were drawn anew in the background";
    inBackground.reset();
    Step();
    Drawing();
    const QImage sharp = Drawing();
    ASSERT_TRUE(ground->IsShowingPicture());

    // A tile that changes on frames running, and comes back as it was, gives the place back to the tiles themselves.
    QQuickItem* tile = DockItem::Named("ground")->childItems().front();
    tile->setOpacity(0.5);
    Drawing();
    Step();
    tile->setOpacity(1);
    Drawing();
    const QImage tileByTile = Drawing();
    ASSERT_FALSE(ground->IsShowingPicture());
    EXPECT_LE(LargestDifferenceOfTiles(sharp, tileByTile, "2,0", "4,1"), 1);
}

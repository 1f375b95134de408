/*
 * Checks the draw order, sprites, tints and effects that a board's tiles and figures take on as
 * the match changes. The fixture builds a small match with a hero and an enemy, and two helpers
 * turn absolute orders into whole numbers relative to their band, so a test can state a row and
 * layer as one integer. Most tests change something through a skill mode, a teleport or a tile's
 * data, then read the result back from the tile's HexComponent or the entity's EntityFigure.
 * Switching to aiming is followed by a short wait before the reads, while the return to move mode
 * is mostly read at once.
 */
#include "board/view/BoardOrder.h"
#include "board/highlights/MatchFoV.h"
#include "board/tiles/HexDataTypes.h"
#include "board/view/HexComponent.h"
#include "board/view/HexMapCreator.h"
#include "engine/core/Enum.h"
#include "engine/core/Time.h"
#include "engine/world/WorldView.h"
#include "entities/contracts/IEntityHitpoints.h"
#include "entities/contracts/IEntityMovement.h"
#include "entities/figure/EntityFigure.h"
#include "foundation/text/GameColors.h"
#include "skills/SkillCatalog.h"
#include "skills/SkillEnums.h"
#include "skills/casting/MatchPlayerSkills.h"
#include "support/BoardTest.h"

#include <QColor>

#include <fmt/format.h>

namespace {

// The hero is given this skill and the tests aim it by the same id, so the two uses must stay
// equal.
constexpr int kFirebolt = 340;

/// A drawn board of six rows with the hero on turn and an enemy in its sight.
class BoardOrderTest : public BoardTest {
protected:
    // Tile ids are column first, then row: "0,2" and "2,2" both lie in row 2, two columns apart.
    // Several tests count on the enemy being in the skill's reach from there and on "2,5" being
    // out of it.
    BoardOrderTest() : BoardTest(true) {
        LoadBoard({". . . . . .", " . . . . . .", ". . . . . .", " . . . . . .", ". . . . . .", " . . . . . ."});
        m_Hero = &PlaceHero("0,2", {kFirebolt});
        m_Enemy = &PlaceDummy("2,2");
        StartMatch();
        WaitSeconds(0.2f);
    }

    /// The order of a tile's ground within the tiles' band, to the nearest whole.
    static int GroundOrder(std::string_view hexId) {
        return static_cast<int>(
            std::lround(Board().GetHexComponent(&At(hexId))->GetGroundOrder() - BoardOrder::kTiles));
    }
    static int FigureOrder(const IEntity& entity) {
        return static_cast<int>(std::lround(entity.GetFigure()->GetOrder() - BoardOrder::kEntities));
    }

    Ref<IEntity> m_Hero;
    Ref<IEntity> m_Enemy;
};

} // namespace

// A row counts ten and a sort layer one: row 3 gives -30, and layer 2 lifts that to -28. Rows
// therefore stay apart as long as a layer stays well below ten.
TEST_F(BoardOrderTest, ATileIsOrderedByItsRowAndItsKindsSortLayer) {
    EXPECT_EQ(GroundOrder("0,0"), 0);
    EXPECT_EQ(GroundOrder("4,3"), -30);
    const Ref<HexComponent> tile = Board().GetHexComponent(&At("4,3"));
    tile->SetSortLayer(2);
    EXPECT_EQ(GroundOrder("4,3"), -28);
    EXPECT_LT(tile->GetGroundOrder(), tile->GetPropOrder()) << "what stands on a tile is nearer than its ground";
    // The prop's lift over its ground is only a fraction. The ground rounds to -28 and the prop
    // must stay under -27.9, so a prop can't climb into the next sort layer.
    EXPECT_LT(tile->GetPropOrder() - BoardOrder::kTiles, -27.9f);
    // Row 0 is drawn over row 1, and so on, whatever the column.
    EXPECT_GT(Board().GetHexComponent(&At("5,1"))->GetGroundOrder(),
              Board().GetHexComponent(&At("0,2"))->GetGroundOrder());
}

// Aiming replaces the row order with two fixed orders, one on either side of the shade. That is
// why "2,2" and "0,0" are expected to be equal here although they are two rows apart.
TEST_F(BoardOrderTest, WhileASkillIsAimedTheTilesItReachesStandBeforeTheShadeAndTheRestBehindIt) {
    Find<MatchPlayerSkills>()->ActivateTargetMode(SkillCatalog::Instance().Get(kFirebolt));
    WaitSeconds(0.2f);
    EXPECT_EQ(GroundOrder("2,2"), BoardOrder::kShownTile);
    EXPECT_EQ(GroundOrder("2,5"), BoardOrder::kHiddenTile) << "out of range, whatever its row";
    EXPECT_EQ(GroundOrder("0,0"), BoardOrder::kShownTile);
    EXPECT_LT(BoardOrder::kHiddenTile, BoardOrder::kShade);
    EXPECT_LT(BoardOrder::kShade, BoardOrder::kShownTile);

    // No wait follows, so leaving the aim has to put the row orders back within the call itself.
    Find<MatchPlayerSkills>()->ActivateMoveMode(false);
    EXPECT_EQ(GroundOrder("2,2"), -20);
    EXPECT_EQ(GroundOrder("2,5"), -50);
}

// Figures use the same ten per row as tiles, but counted from their own band. The last check
// compares the enemy, now in row 0, with the hero in row 2: 0 against -20, so the higher row on
// the screen wins.
TEST_F(BoardOrderTest, AFighterIsOrderedByTheRowOfTheTileItTakes) {
    EXPECT_EQ(FigureOrder(*m_Enemy), -20);
    m_Enemy->GetMovement()->TeleportTo(At("2,5"));
    EXPECT_EQ(FigureOrder(*m_Enemy), -50) << "at once, before the figure is there";
    m_Enemy->GetMovement()->TeleportTo(At("3,0"));
    EXPECT_EQ(FigureOrder(*m_Enemy), 0);
    EXPECT_GT(FigureOrder(*m_Enemy), FigureOrder(*m_Hero));
}

TEST_F(BoardOrderTest, ADyingFigureLosesAFiftiethOfItsOpacityEachFrameUntilItIsGone) {
    const Ref<EntityFigure> figure = m_Enemy->GetFigure();
    // Taken before the blow, since the smoke is later looked for relative to where the enemy stood
    // alive.
    const Vec2 feet = m_Enemy->Object().Position();
    m_Enemy->GetHitpoints()->IncreaseHP(-1000, DamageType::Neutral);
    // Stepping one frame at a time stops on the first frame of the fade, which the 0.98 below
    // depends on. The reference is tested first because it turns false once the figure is gone,
    // and reading the fade through it would then fail.
    while (figure && figure->GetFade() == 1)
        WaitSeconds(Time::kStep);
    ASSERT_TRUE(figure);
    std::vector<Vec2> effects;
    for (const Ref<WorldEffect>& effect : FindAll<WorldEffect>())
        effects.push_back(effect->Object().Position());
    EXPECT_THAT(effects, testing::Contains(feet + Vec2(0, 0.8f))) << "the smoke rises from above its feet";
    const float first = figure->GetFade();
    EXPECT_FLOAT_EQ(first, 0.98f);
    // Ten more frames take 10 × 0.02 from 0.98, which leaves 0.78. From there 39 frames remain,
    // and the second waited below covers them.
    WaitSeconds(10 * Time::kStep);
    ASSERT_TRUE(figure);
    EXPECT_NEAR(figure->GetFade(), 0.78f, 1e-4f);
    WaitSeconds(1);
    EXPECT_FALSE(figure) << "gone half a second after it began to fade";
}

/// A kind of each way of drawing, with looks for Desert and Rocky only.
HexDataType KindDrawnAs(SpriteType type, bool isTargetable = true) {
    HexDataType kind;
    kind.Id = 50;
    kind.IsTargetable = isTargetable;
    kind.Visuals.SpriteType = type;
    kind.Visuals.SpriteData = {{EnvironmentType::Desert, {"props/crate"}, "#ff8000"},
                               {EnvironmentType::Rocky, {"props/barrel"}, "#00ff00"}};
    kind.Visuals.WholeSprite = "tiles/rune-glyph";
    kind.Visuals.Scale = {1.5f, 0.5f, 1};
    return kind;
}

// The look's sprite changes its role with the way of drawing: a prop standing on the environment's
// ground for Environment, the tinted ground under the whole sprite for Texture, the ground alone
// for Single. A Single kind that can't be targeted has no ground sprite but keeps its tint. In
// Space the crate comes from the Desert entry, yet the tint is white and not that entry's #ff8000.
TEST_F(BoardOrderTest, EachWayOfDrawingAKindShowsItsOwnSpritesOverTheGround) {
    using enum EnvironmentType;
    struct Case {
        SpriteType Type;
        bool IsTargetable;
        EnvironmentType Environment;
        std::string Ground;
        std::string GroundTint;
        std::string Standing;
        std::string Texture;
    };
    // An environment that the looks don't list takes the first entry's sprite, and white.
    const std::vector<Case> cases{
        {SpriteType::Environment, true, Rocky, "tiles/rocky", "#ffffff", "props/barrel", ""},
        {SpriteType::Environment, true, Space, "tiles/space", "#ffffff", "props/crate", ""},
        {SpriteType::Texture, true, Rocky, "props/barrel", "#00ff00", "", "tiles/rune-glyph"},
        {SpriteType::Texture, false, Rocky, "props/barrel", "#00ff00", "", "tiles/rune-glyph"},
        {SpriteType::Single, true, Space, "props/crate", "#ffffff", "", ""},
        {SpriteType::Single, false, Rocky, "", "#00ff00", "", ""},
    };
    const Ref<HexComponent> tile = Board().GetHexComponent(&At("4,4"));
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("{} {} in {}", EnumName(test.Type), test.IsTargetable, EnumName(test.Environment)));
        // Static storage outlives the board, so the tile can't be left with a kind that has gone,
        // however it holds on to it. The object is refilled in each pass while the tile carries
        // the base kind.
        static HexDataType kind;
        kind = KindDrawnAs(test.Type, test.IsTargetable);
        At("4,4").SetData(kind);
        tile->Refresh(test.Environment, 0);
        EXPECT_THAT(tile->GetGroundSprite(), testing::HasSubstr(test.Ground));
        // An empty string is a substring of everything, so the check above can't fail for a case
        // that expects no ground. This one makes such a case count.
        EXPECT_EQ(tile->GetGroundSprite().empty(), test.Ground.empty());
        EXPECT_EQ(tile->GetGroundTint(), test.GroundTint);
        EXPECT_EQ(tile->GetEnvironmentSprite(), test.Standing);
        if (!test.Standing.empty())
            EXPECT_EQ(tile->GetEnvironmentScale(), Vec2(1.5f, 0.5f));
        EXPECT_EQ(tile->GetTextureSprite(), test.Texture);
        // Going back to the base kind gives the next case a plain start, and proves that a refresh
        // clears the picture and prop of the kind before.
        At("4,4").SetData(HexDataTypes::Get().GetBaseHexType());
        tile->Refresh(Rocky, 0);
        EXPECT_NE(tile->GetGroundSprite(), "") << "ground again once the kind can be targeted";
        EXPECT_EQ(tile->GetTextureSprite(), "");
        EXPECT_EQ(tile->GetEnvironmentSprite(), "");
    }
}

// Being in reach is not enough: the tile must also hold something to cast at before it is lit. The
// tint follows the kind of target, red for the enemy and blue when the same tile is lit for an
// ally.
TEST_F(BoardOrderTest, MotesOfItsHighlightsColourRiseOnlyFromATileLitForAim) {
    const Ref<HexComponent> enemyTile = Board().GetHexComponent(&At("2,2"));
    const Ref<HexComponent> emptyTile = Board().GetHexComponent(&At("1,2"));
    Find<MatchPlayerSkills>()->ActivateTargetMode(SkillCatalog::Instance().Get(kFirebolt));
    WaitSeconds(0.2f);
    EXPECT_TRUE(enemyTile->HasEffect());
    EXPECT_EQ(enemyTile->GetEffectTint(), GameColors::HEX_COLOR_RED);
    EXPECT_FALSE(emptyTile->HasEffect()) << "in reach with nothing to cast at: unlit";
    // Lit directly on the tile while the skill is still aimed, so the new tint has to replace the
    // red one at once.
    enemyTile->ActivateRangeHighlight(TargetType::Ally);
    EXPECT_EQ(enemyTile->GetEffectTint(), GameColors::HEX_COLOR_BLUE);

    Find<MatchPlayerSkills>()->ActivateMoveMode(false);
    WaitSeconds(0.2f);
    EXPECT_FALSE(enemyTile->HasEffect());
    enemyTile->ActivateMoveHighlight(1);
    EXPECT_FALSE(enemyTile->HasEffect()) << "a move's light has none";
}

TEST_F(BoardOrderTest, ATileShownAgainInItsKindIsReskinnedForTheEnvironment) {
    const Ref<HexComponent> tile = Board().GetHexComponent(&At("4,4"));
    ASSERT_THAT(tile->GetGroundSprite(), testing::HasSubstr("rocky"));
    // The tile gets the kind that it already has, so the environment passed to the refresh is the
    // one thing that changes. A refresh that skipped an unchanged kind would leave the rocky
    // sprite in place.
    At("4,4").SetData(At("4,4").Data());
    tile->Refresh(EnvironmentType::Desert, 0);
    EXPECT_THAT(tile->GetGroundSprite(), testing::HasSubstr("desert"));
}

// The picture lies one whole step over its ground, whichever rule sets the ground's order: -20 and
// -19 by row, 0 and 1 in reach, -8 and -7 out of reach. With sort layer 2 the picture moves along,
// from -19 to -17.
TEST_F(BoardOrderTest, ATexturesPictureIsDrawnJustOverItsTileInEveryOrder) {
    static const HexDataType rune = KindDrawnAs(SpriteType::Texture);
    const auto texture = [](std::string_view hexId) {
        return static_cast<int>(
            std::lround(Board().GetHexComponent(&At(hexId))->GetTextureOrder() - BoardOrder::kTiles));
    };
    for (const std::string_view hexId : {"2,2", "2,5"}) {
        At(hexId).SetData(rune);
        Board().GetHexComponent(&At(hexId))->Refresh(EnvironmentType::Rocky, 0);
    }
    EXPECT_EQ(texture("2,2"), -19);
    Board().GetHexComponent(&At("2,2"))->SetSortLayer(2);
    EXPECT_EQ(texture("2,2"), -17);

    Find<MatchPlayerSkills>()->ActivateTargetMode(SkillCatalog::Instance().Get(kFirebolt));
    WaitSeconds(0.2f);
    EXPECT_EQ(std::pair(GroundOrder("2,2"), texture("2,2")), std::pair(0, 1)) << "in reach";
    EXPECT_EQ(std::pair(GroundOrder("2,5"), texture("2,5")), std::pair(-8, -7)) << "out of reach";
    Find<MatchPlayerSkills>()->ActivateMoveMode(false);
    EXPECT_EQ(std::pair(GroundOrder("2,5"), texture("2,5")), std::pair(-50, -49));
}

TEST_F(BoardOrderTest, PlainGroundThatItsTintMakesFaintIsMoreOpaqueWhereASkillReaches) {
    // One kind serves both tiles, so the difference in opacity can come only from the reach. Its
    // look is listed for Any, and so applies to the Rocky environment used below.
    static const HexDataType faint = [] {
        HexDataType kind;
        kind.Visuals.SpriteData = {{EnvironmentType::Any, {"tiles/rocky-1"}, "#40ff8800"}};
        return kind;
    }();
    At("2,2").SetData(faint);
    At("2,5").SetData(faint);
    Board().GetHexComponent(&At("2,2"))->Refresh(EnvironmentType::Rocky, 0);
    Board().GetHexComponent(&At("2,5"))->Refresh(EnvironmentType::Rocky, 0);
    // QColor reads eight hex digits as alpha, red, green, blue, so the alpha of "#40ff8800" is
    // 0x40, or 64 of 255. In reach it rises to 0xb3, which is 179, about seven tenths.
    const auto tint = [](std::string_view hexId) {
        return QColor(QString::fromStdString(Board().GetHexComponent(&At(hexId))->GetGroundTint())).alpha();
    };
    EXPECT_EQ(tint("2,2"), 0x40);

    Find<MatchPlayerSkills>()->ActivateTargetMode(SkillCatalog::Instance().Get(kFirebolt));
    WaitSeconds(0.2f);
    EXPECT_EQ(tint("2,2"), 0xb3) << "in reach";
    EXPECT_EQ(tint("2,5"), 0x40) << "out of reach";
    Find<MatchPlayerSkills>()->ActivateMoveMode(false);
    EXPECT_EQ(tint("2,2"), 0x40);
}

#include "board/view/BoardOrder.h"
#include "board/highlights/MatchFoV.h"
#include "board/tiles/HexDataTypes.h"
#include "board/view/HexComponent.h"
#include "board/view/HexMapCreator.h"
#include "engine/core/Time.h"
#include "engine/world/WorldView.h"
#include "entities/contracts/IEntityHitpoints.h"
#include "entities/contracts/IEntityMovement.h"
#include "entities/figure/EntityFigure.h"
#include "skills/SkillCatalog.h"
#include "skills/casting/MatchPlayerSkills.h"
#include "support/BoardTest.h"

#include <QColor>

namespace {

constexpr int kFirebolt = 340;

/// A drawn board of six rows with the hero on turn and an enemy in its sight.
class BoardOrderTest : public BoardTest {
protected:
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

TEST_F(BoardOrderTest, ATileIsOrderedByItsRowAndItsKindsSortLayer) {
    EXPECT_EQ(GroundOrder("0,0"), 0);
    EXPECT_EQ(GroundOrder("4,3"), -30);
    const Ref<HexComponent> tile = Board().GetHexComponent(&At("4,3"));
    tile->SetSortLayer(2);
    EXPECT_EQ(GroundOrder("4,3"), -28);
    EXPECT_LT(tile->GetGroundOrder(), tile->GetPropOrder()) << "what stands on a tile is nearer than its ground";
    EXPECT_LT(tile->GetPropOrder() - BoardOrder::kTiles, -27.9f);
    // Row 0 is drawn over row 1, and so on, whatever the column.
    EXPECT_GT(Board().GetHexComponent(&At("5,1"))->GetGroundOrder(),
              Board().GetHexComponent(&At("0,2"))->GetGroundOrder());
}

TEST_F(BoardOrderTest, WhileASkillIsAimedTheTilesItReachesStandBeforeTheShadeAndTheRestBehindIt) {
    Find<MatchPlayerSkills>()->ActivateTargetMode(SkillCatalog::Instance().Get(kFirebolt));
    WaitSeconds(0.2f);
    EXPECT_EQ(GroundOrder("2,2"), BoardOrder::kShownTile);
    EXPECT_EQ(GroundOrder("2,5"), BoardOrder::kHiddenTile) << "out of range, whatever its row";
    EXPECT_EQ(GroundOrder("0,0"), BoardOrder::kShownTile);
    EXPECT_LT(BoardOrder::kHiddenTile, BoardOrder::kShade);
    EXPECT_LT(BoardOrder::kShade, BoardOrder::kShownTile);

    Find<MatchPlayerSkills>()->ActivateMoveMode(false);
    EXPECT_EQ(GroundOrder("2,2"), -20);
    EXPECT_EQ(GroundOrder("2,5"), -50);
}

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
    const Vec2 feet = m_Enemy->Object().Position();
    m_Enemy->GetHitpoints()->IncreaseHP(-1000, DamageType::Neutral);
    while (figure && figure->GetFade() == 1)
        WaitSeconds(Time::kStep);
    ASSERT_TRUE(figure);
    std::vector<Vec2> effects;
    for (const Ref<WorldEffect>& effect : FindAll<WorldEffect>())
        effects.push_back(effect->Object().Position());
    EXPECT_THAT(effects, testing::Contains(feet + Vec2(0, 0.8f))) << "the smoke rises from above its feet";
    const float first = figure->GetFade();
    EXPECT_FLOAT_EQ(first, 0.98f);
    WaitSeconds(10 * Time::kStep);
    ASSERT_TRUE(figure);
    EXPECT_NEAR(figure->GetFade(), 0.78f, 1e-4f);
    WaitSeconds(1);
    EXPECT_FALSE(figure) << "gone half a second after it began to fade";
}

TEST_F(BoardOrderTest, WhatStandsOnATileStandsOnPlainGroundAndAKindThatCantBeTargetedShowsNoGround) {
    static const HexDataType lavaRock = [] {
        HexDataType kind;
        kind.Visuals.Ground = {"tiles/lava"};
        kind.Visuals.Prop = "props/crate";
        return kind;
    }();
    static const HexDataType hole = [] {
        HexDataType kind;
        kind.Visuals.Ground = {"tiles/void"};
        kind.IsTargetable = false;
        return kind;
    }();
    const Ref<HexComponent> tile = Board().GetHexComponent(&At("4,4"));
    const std::string plain = tile->GetGroundSprite();
    ASSERT_NE(plain, "");

    const auto show = [&](const HexDataType& kind) {
        At("4,4").SetData(kind);
        tile->Refresh(EnvironmentType::Rocky, 0);
        return tile->GetGroundSprite();
    };
    EXPECT_EQ(show(lavaRock).find("lava"), std::string::npos) << "the crate stands on plain ground";
    EXPECT_EQ(show(hole), "");
    EXPECT_NE(show(HexDataTypes::Get().GetBaseHexType()), "") << "ground again once the kind can be targeted";
}

TEST_F(BoardOrderTest, PlainGroundThatItsTintMakesFaintIsMoreOpaqueWhereASkillReaches) {
    static const HexDataType faint = [] {
        HexDataType kind;
        kind.Visuals.Tints = {{EnvironmentType::Any, "#40ff8800"}};
        return kind;
    }();
    At("2,2").SetData(faint);
    At("2,5").SetData(faint);
    Board().GetHexComponent(&At("2,2"))->Refresh(EnvironmentType::Rocky, 0);
    Board().GetHexComponent(&At("2,5"))->Refresh(EnvironmentType::Rocky, 0);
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

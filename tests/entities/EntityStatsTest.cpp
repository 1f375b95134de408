/*
 * Checks what a tile and added stats do to a fighter. A tile acts in two ways: its stats count
 * while the fighter stands on it, and its effects strike when the fighter's own turn starts. The
 * tests swap the type of a tile, move the hero or pass turns, read the result, and then put the
 * plain type back. The last fixture runs on a drawn board, where the picture of a tile's effect
 * can be found.
 */
#include "board/tiles/HexDataType.h"
#include "board/view/HexMapCreator.h"
#include "engine/world/WorldView.h"
#include "entities/contracts/IEntityHitpoints.h"
#include "entities/contracts/IEntityStats.h"
#include "entities/contracts/IEntityStatuses.h"
#include "support/BoardTest.h"

namespace {

class EntityStatsTest : public BoardTest {
protected:
    EntityStatsTest() {
        LoadBoard();
        // The maximum of 130 makes a percentage of it differ from the plain number, and makes the
        // rounding visible.
        m_Hero = &PlaceHero("0,0", {}, 130);
        PlaceDummy("7,5");
        StartMatch();
    }

    // Declared here so that it outlives the test body that lays it on tiles.
    HexDataType m_Kind;
    Ref<IEntity> m_Hero;
};

TEST_F(EntityStatsTest, ATileLendsItsStatsOnlyWhileTheFighterStandsOnIt) {
    const Ref<IEntityStats> stats = m_Hero->GetStats();
    // Kept as a reference to the original type, which must still be valid after the tile has been
    // given another.
    const HexDataType& plain = At("0,0").Data();
    m_Kind.Stats.PhysicalResistancePer = 0.2f;
    At("1,0").SetData(m_Kind);

    m_Hero->SetHex(&At("1,0"));
    EXPECT_EQ(stats->GetResistance(DamageType::Physical), 0.2f);
    // The static stats stay empty: what a tile lends is kept apart, so leaving can take it back
    // exactly.
    EXPECT_EQ(stats->GetStaticStats(), ObscuredStats());
    m_Hero->SetHex(&At("0,0"));
    EXPECT_EQ(stats->GetResistance(DamageType::Physical), 0);

    At("0,0").SetData(m_Kind);
    // The type changed under a fighter that did not move, so nothing triggers the update and it
    // has to be asked for.
    stats->RefreshHexStats();
    EXPECT_EQ(stats->GetResistance(DamageType::Physical), 0.2f);
    At("0,0").SetData(plain);
    At("1,0").SetData(plain);
}

TEST_F(EntityStatsTest, ATileActsAtTheStartOfTheFightersOwnTurn) {
    const HexDataType& plain = At("0,0").Data();
    m_Kind.Effects.DamagePercentage = 0.15f;
    m_Kind.Effects.AP = -130;
    m_Kind.Effects.MP = 1;
    m_Kind.Effects.RemovedStatuses = {StatusType::Luck};
    At("0,0").SetData(m_Kind);
    m_Hero->GetStatuses()->Apply({StatusType::Luck});
    PassUntilTurnOf(*m_Hero);

    // 15% of 130 is 19.5, cut to 19. The loss of 130 AP stops at 0 from a full 100, and the 1 MP
    // comes on top of the refilled 2.
    EXPECT_EQ(m_Hero->GetHitpoints()->GetLost(), 19);
    EXPECT_EQ(std::pair(m_Hero->GetCurrentAP(), m_Hero->GetCurrentMP()), std::pair(0, 3));
    EXPECT_FALSE(m_Hero->GetStatuses()->IsActive(StatusType::Luck));
    At("0,0").SetData(plain);
}

TEST_F(EntityStatsTest, AddedStatsRaiseAndRefillThePoolsButAStatEventDoesNot) {
    m_Hero->IncreaseAP(-70);
    // A stat event for AP must not touch an unrelated stat, nor raise the maximum.
    m_Hero->GetStats()->TriggerEvent(Stat::AP, 20);
    EXPECT_EQ(m_Hero->GetStats()->GetPhysicalDmgPer(), 0);
    EXPECT_EQ(m_Hero->GetMaxAP(), 100);

    ObscuredStats bonus;
    bonus.MaxAP = 20;
    bonus.MaxHP = 5;
    m_Hero->GetStats()->AddStats(bonus);
    // AP was down to 30. The bonus lifts the maximum to 120 and fills it, and hitpoints go from
    // 130 to 135.
    EXPECT_EQ(std::pair(m_Hero->GetCurrentAP(), m_Hero->GetHitpoints()->GetCurrent()), std::pair(120, 135));
}

/// The same, drawn, which the effects need.
class DrawnEntityStatsTest : public BoardTest {
protected:
    DrawnEntityStatsTest() : BoardTest(true) {
        LoadBoard();
        m_Hero = &PlaceHero("0,0");
        PlaceDummy("7,5");
        StartMatch();
    }

    Ref<IEntity> m_Hero;
};

TEST_F(DrawnEntityStatsTest, ATilesEffectShowsALittleBelowTheMiddleOfItsFace) {
    const HexDataType& plain = At("0,0").Data();
    HexDataType kind;
    // The change of AP is what raises the event below, in which the effects are looked up.
    kind.Effects.AP = -10;
    kind.Visuals.Effect = "effects/leaf";
    At("0,0").SetData(kind);
    std::vector<Vec2> effects;
    Tracked listener;
    m_Hero->OnAPChanged.Subscribe(&listener, [&] {
        for (const Ref<WorldEffect>& effect : FindAll<WorldEffect>())
            effects.push_back(effect->Object().Position());
    });
    PassUntilTurnOf(*m_Hero);
    // The event may also come from other changes of AP, and each adds its finds, so the place has
    // to be among them and need not be the sole one.
    EXPECT_THAT(effects, testing::Contains(Board().GetPosition(At("0,0")) + Vec2(0, -0.1f)));
    At("0,0").SetData(plain);
}

} // namespace

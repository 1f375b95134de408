/*
 * Exercises the hitpoints of one fighter, the victim, through damage, healing, changes of the
 * maximum, death and removal. The fixture starts a match with a hero and another dummy around it,
 * then subscribes to the victim's changes and death and to the match's own report of a death. The
 * tests drive the hitpoints directly and compare what these subscriptions recorded. Death is
 * spread over time: the victim's event comes first, and the match's report follows by the time the
 * object is gone and the reference to it reads as empty.
 */
#include "entities/contracts/IEntityHitpoints.h"
#include "entities/contracts/IEntityStats.h"
#include "entities/contracts/IEntityStatuses.h"
#include "entities/figure/EntityFigure.h"
#include "match/referee/SingleplayerMatchState.h"
#include "support/BoardTest.h"

namespace {

// The second dummy keeps the victim from being the last of its side, so its death does not leave
// the hero without an opponent.
class EntityHitpointsTest : public BoardTest {
protected:
    EntityHitpointsTest() {
        LoadBoard();
        PlaceHero("0,0");
        PlaceDummy("7,5");
        m_Victim = &PlaceDummy("3,3");
        m_Hitpoints = m_Victim->GetHitpoints();
        StartMatch();
        // Subscribed after the match has started, so m_Changes holds nothing from the setup.
        m_Hitpoints->OnHPChanged.Subscribe(&m_Listener,
                                           [this](const HpUpdateData& change) { m_Changes.push_back(change); });
        m_Hitpoints->OnWeDied.Subscribe(&m_Listener, [this] { ++m_Deaths; });
        Match().OnEntityDied.Subscribe(&m_Listener, [this] { ++m_ReportedDeaths; });
    }

    Tracked m_Listener;
    Ref<IEntity> m_Victim;
    Ref<IEntityHitpoints> m_Hitpoints;
    std::vector<HpUpdateData> m_Changes;
    int m_Deaths = 0;
    int m_ReportedDeaths = 0;
};

TEST_F(EntityHitpointsTest, ResistanceShapesLossesOnly) {
    struct Case {
        float Resistance;
        HpUpdate Update;
        int Current, Difference, Resisted;
    };
    // The loss is scaled and the resisted part rounded: -30 at 0.25 gives -7.5, told as -8, which
    // leaves -22 and 78 of 100. The fifth value of an update, when true, bypasses resistance. A
    // negative resistance adds to the loss, and one above 1 stops at the whole hit. A heal at full
    // health still tells its asked difference of 20.
    const Case cases[] = {
        {0.25f, {-30, 0, DamageType::Physical}, 78, -22, -8},
        {0.25f, {-30, 0, DamageType::Physical, false, true}, 70, -30, 0},
        {0.25f, {-30, 0, DamageType::Magical}, 70, -30, 0},
        {0.25f, {20, 0, DamageType::Physical}, 100, 20, 0},
        {-0.5f, {-10, 0, DamageType::Physical}, 85, -15, 5},
        {1.5f, {-10, 0, DamageType::Physical}, 100, 0, -10},
    };
    for (const Case& test : cases) {
        // A change of the maximum by 0 refills, so every case starts from 100.
        m_Hitpoints->IncreaseMaxHP(0);
        m_Victim->GetStats()->TriggerEvent(Stat::PhysicalResistance, test.Resistance);
        m_Hitpoints->IncreaseHP(test.Update);
        // Takes the resistance back, as events add up and would leak into the next case.
        m_Victim->GetStats()->TriggerEvent(Stat::PhysicalResistance, -test.Resistance);

        const HpUpdateData& change = m_Changes.back();
        EXPECT_EQ(std::tuple(change.Current, change.Difference, change.Resisted),
                  std::tuple(test.Current, test.Difference, test.Resisted));
    }
}

TEST_F(EntityHitpointsTest, EachStackOfInvulnerabilitySwallowsOneRealLoss) {
    m_Victim->GetStatuses()->Apply({StatusType::Invulnerability, StatusType::Invulnerability});
    // A heal goes first to show that it uses up no stack.
    m_Hitpoints->IncreaseHP(5, DamageType::Neutral);
    m_Changes.clear();

    std::vector<int> answers;
    // Two stacks swallow the first two hits, whose callbacks still answer with the untouched 100,
    // while no change is raised. The third hit lands and leaves 50.
    for (int hit = 0; hit < 3; ++hit)
        m_Hitpoints->IncreaseHP({.Amount = -50}, {&m_Listener, [&](int left) { answers.push_back(left); }});

    EXPECT_THAT(answers, testing::ElementsAre(100, 100, 50));
    EXPECT_EQ(m_Changes.size(), 1u);
}

TEST_F(EntityHitpointsTest, ChangingTheMaximumRefills) {
    m_Hitpoints->IncreaseHP(-60, DamageType::Neutral);
    // From 40 of 100 the maximum drops to 70 and the current value is set to it. The next drop
    // would go far below zero, but the maximum stops at 1.
    m_Hitpoints->IncreaseMaxHP(-30);
    EXPECT_EQ(m_Hitpoints->GetCurrent(), 70);
    m_Hitpoints->IncreaseMaxHP(-500);
    EXPECT_EQ(m_Hitpoints->GetCurrent(), 1);
}

TEST_F(EntityHitpointsTest, DeathHoldsTheTurnUntilTheLastNumberShowsAndIsFinal) {
    m_Hitpoints->IncreaseHP(-90, DamageType::Neutral);
    // From 10 hitpoints a hit of 50 gives -40 in CurrentNoLimit, which keeps the overshoot.
    m_Hitpoints->IncreaseHP(-50, DamageType::Neutral);
    EXPECT_EQ(m_Changes.back().CurrentNoLimit, -40);
    EXPECT_TRUE(Match().HasActions(SyncedAction::EntityDeath));

    // Neither a heal nor AddStats, which otherwise refills the pools, may revive a fighter that is
    // dying. The further hit must not count as a second death either.
    m_Hitpoints->IncreaseHP(30, DamageType::Neutral);
    m_Victim->GetStats()->AddStats({});
    EXPECT_FALSE(m_Victim->IsAlive());
    m_Hitpoints->IncreaseHP(-1, DamageType::Neutral);

    ASSERT_TRUE(StepUntil([&] { return !m_Victim; }, 2));
    EXPECT_TRUE(Match().AreActionsEmpty());
    EXPECT_FALSE(At("3,3").IsManned);
    EXPECT_EQ(std::pair(m_Deaths, m_ReportedDeaths), std::pair(1, 1));
}

TEST_F(EntityHitpointsTest, ASilentRemovalIsReportedOnceWhateverHappensMeanwhile) {
    m_Hitpoints->RemoveFromMatch(true, false);
    EXPECT_EQ(std::pair(m_Deaths, m_ReportedDeaths), std::pair(1, 0));
    EXPECT_EQ(m_Victim->GetFigure()->LastMotion(), std::nullopt) << "the figure stands until it is taken off";

    // Damage and two more removals arrive while the first is still under way. They must not repeat
    // the events, and a removal is not a death, so IsDead stays false.
    m_Hitpoints->IncreaseHP(-10, DamageType::Neutral);
    m_Hitpoints->RemoveFromMatch(false, false);
    m_Hitpoints->RemoveFromMatch(true, true);
    EXPECT_FALSE(m_Hitpoints->IsDead());

    ASSERT_TRUE(StepUntil([&] { return !m_Victim; }, 1.2f));
    EXPECT_EQ(std::pair(m_Deaths, m_ReportedDeaths), std::pair(1, 1));
}

} // namespace

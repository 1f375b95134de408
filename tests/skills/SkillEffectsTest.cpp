/*
 * Plays skill effects on a board and follows them until they are gone. The first test runs through
 * the kinds of effect, while the SkyMissileTest fixture starts a Meteor above a target and keeps
 * hold of both, so that its tests can move or destroy the target during the wait or the fall.
 */
#include "engine/core/Enum.h"
#include "engine/world/WorldView.h"
#include "skills/effects/SkillEffect.h"
#include "skills/effects/SkyMissile.h"
#include "support/BoardTest.h"

namespace {

class SkillEffectsTest : public BoardTest {
protected:
    SkillEffectsTest() : BoardTest(true) {}
};

TEST_F(SkillEffectsTest, EveryEffectPlaysAndEndsByItself) {
    LoadBoard();
    for (SkillEffectKind kind : EnumValues<SkillEffectKind>()) {
        SkillEffect{kind, "ice"}.Play(TileAt("5,2"), {.Source = &TileAt("2,2"), .Repeat = 1});
        // These two kinds are expected to leave neither a WorldEffect nor a SkyMissile to find.
        const bool passes = kind != SkillEffectKind::None && kind != SkillEffectKind::Halo;
        EXPECT_EQ(Find<WorldEffect>() || Find<SkyMissile>(), passes) << EnumName(kind);
        // The kinds share one board, so this wait also clears it: a leftover would be mistaken for
        // the effect of the next kind.
        EXPECT_TRUE(StepUntil([] { return !Find<WorldEffect>() && !Find<SkyMissile>(); }, 3)) << EnumName(kind);
    }
}

class SkyMissileTest : public SkillEffectsTest {
protected:
    SkyMissileTest() {
        LoadBoard();
        m_Target = &Instantiate("Target");
        m_Target->SetPosition({4, 1});
        SkillEffect{SkillEffectKind::Meteor, "ice"}.Play(*m_Target, {.Height = 0.4f, .Repeat = 2});
        m_Missile = Find<SkyMissile>();
    }

    Vec2 MissileAt() const { return m_Missile->Object().Position(); }

    Ref<SceneObject> m_Target;
    // Becomes false once the missile is destroyed, which is how the tests see its end.
    Ref<SkyMissile> m_Missile;
};

TEST_F(SkyMissileTest, HangsAboveWhereItsTargetWasForItsTurnThenFallsOnWhereItIs) {
    ASSERT_TRUE(m_Missile);
    const Vec2 start = MissileAt();
    EXPECT_LE(std::abs(start.X - 4), 2.0f);
    EXPECT_GE(start.Y - 1, 5.0f);
    EXPECT_LE(start.Y - 1, 7.0f);

    m_Target->SetPosition({6, 0});
    // The two waits bracket the start of the fall: not yet at 0.9 seconds, but under way at 1.1.
    WaitSeconds(0.9f);
    EXPECT_EQ(MissileAt(), start);
    EXPECT_FALSE(m_Missile->IsFalling());

    WaitSeconds(0.2f);
    EXPECT_TRUE(m_Missile->IsFalling());
    EXPECT_TRUE(StepUntil([&] { return !m_Missile; }, 2));
    EXPECT_TRUE(Find<WorldEffect>());
    // The impact is at the target's new place, (6, 0), raised by the Height of 0.4 given to Play.
    EXPECT_EQ(Find<WorldEffect>()->Object().Position(), (Vec2{6, 0.4f}));
}

TEST_F(SkyMissileTest, ATargetThatIsGoneTakesTheMissileWithItOnceItsWaitIsOver) {
    m_Target->Destroy();
    WaitSeconds(0.9f);
    EXPECT_TRUE(m_Missile);
    WaitSeconds(0.2f);
    EXPECT_FALSE(m_Missile);
    EXPECT_FALSE(Find<WorldEffect>());
}

TEST_F(SkyMissileTest, ATargetThatIsGoneDuringTheFallTakesTheMissileWithItAtOnce) {
    // Just past the wait, so that the fall has begun but has not yet reached the target.
    WaitSeconds(1.02f);
    ASSERT_TRUE(m_Missile && m_Missile->IsFalling());
    m_Target->Destroy();
    Step();
    Step();
    EXPECT_FALSE(m_Missile);
    EXPECT_FALSE(Find<WorldEffect>());
}

} // namespace

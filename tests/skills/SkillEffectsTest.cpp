#include "engine/core/Enum.h"
#include "engine/world/WorldView.h"
#include "skills/effects/SkillEffect.h"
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
        const bool passes = kind != SkillEffectKind::None && kind != SkillEffectKind::Halo;
        EXPECT_EQ(bool(Find<WorldEffect>()), passes) << EnumName(kind);
        EXPECT_TRUE(StepUntil([] { return !Find<WorldEffect>(); }, 2)) << EnumName(kind);
    }
}

TEST_F(SkillEffectsTest, AMissileFollowsItsTargetAndIsGoneWithIt) {
    LoadBoard();
    SceneObject& target = Instantiate("Target");
    SkillEffect{SkillEffectKind::Meteor, "ice"}.Play(target, {.Repeat = 2});
    ASSERT_TRUE(Find<WorldEffect>());
    target.SetPosition(target.Position() + Vec2{3, 0});
    EXPECT_EQ(Find<WorldEffect>()->Object().Position().X, target.Position().X);
    target.Destroy();
    Step();
    EXPECT_FALSE(Find<WorldEffect>());
}

} // namespace

#include "engine/world/WorldView.h"
#include "skills/SkillTest.h"

namespace {

class SkillEffectsTest : public SkillTest {
protected:
    SkillEffectsTest() : SkillTest(true) {}
};

TEST_F(SkillEffectsTest, EveryEffectPlaysAndEndsByItself) {
    BeginMatch();
    WaitSeconds(3);
    for (SkillEffectKind kind : EnumValues<SkillEffectKind>()) {
        SkillEffect{kind, "ice"}.Play(Far->Object(), {.Source = &Hero->Object(), .Repeat = 1});
        const bool passes = kind != SkillEffectKind::None && kind != SkillEffectKind::Halo;
        EXPECT_EQ(bool(Find<WorldEffect>()), passes) << EnumName(kind);
        EXPECT_TRUE(StepUntil([] { return !Find<WorldEffect>(); }, 2)) << EnumName(kind);
    }
}

} // namespace

#include "foundation/cards/ZoomedSkillCardUI.h"
#include "foundation/tooltips/TooltipUI.h"
#include "skills/SkillCatalog.h"
#include "support/GameTest.h"

namespace {

class TooltipAndCardTest : public ScreenTest {
protected:
    void SetUp() override {
        LoadScene([](SceneBuilder& scene) {
            scene.Add<TooltipUI>();
            scene.Add<ZoomedSkillCardUI>();
        });
    }

    static bool IsOnScreen(const char* widget) { return ui::Locate(widget).has_value(); }

    const ScriptableSkill& Punch = SkillCatalog::Instance().Get(2);
};

TEST_F(TooltipAndCardTest, ATooltipOpensTowardsTheMiddleAndStaysOnScreen) {
    TooltipUI& tooltip = *Find<TooltipUI>();
    tooltip.Show("Lava", "Hot", Rarity::Common, {{20, 560}, {60, 60}});
    Step(2);
    Rect panel = ui::Locate("tooltip").value();
    EXPECT_EQ(panel.Origin + Vec2(0, panel.Size.Y), Vec2(80, 620));
    EXPECT_FALSE(IsOnScreen("tooltipNumber"));
    EXPECT_FALSE(IsOnScreen("tooltipCard"));

    tooltip.Show({"Sword", 0}, {{"Main hand", "Sharp"}}, {{1200, 300}, {60, 30}}, &Punch);
    Step(2);
    panel = ui::Locate("tooltip").value();
    const Rect card = ui::Locate("tooltipCard").value();
    EXPECT_EQ(panel.Origin.X + panel.Size.X, 1200);
    EXPECT_LT(card.Origin.X + card.Size.X, panel.Origin.X);
    EXPECT_LE(card.Origin.Y + card.Size.Y, 640);
    EXPECT_TRUE(IsOnScreen("tooltipNumber"));
}

TEST_F(TooltipAndCardTest, TheZoomedCardForgetsItsInfoRowsAndNeedsALivingCaster) {
    ZoomedSkillCardUI& zoom = *Find<ZoomedSkillCardUI>();
    zoom.Show(Punch, nullptr);
    EXPECT_FALSE(zoom.IsShown());

    zoom.Show(Punch);
    zoom.CreateInfoItem("Unlocks at", "Level 5");
    WaitSeconds(0.5f);
    EXPECT_TRUE(Sees("\"Punch\""));
    EXPECT_TRUE(Sees("\"10%\""));
    EXPECT_FALSE(Sees("\"Area\""));
    EXPECT_TRUE(Sees("\"Unlocks at  Level 5\""));

    Drive("tap closeZoomedCard");
    EXPECT_FALSE(zoom.IsShown());
    zoom.Show(Punch);
    WaitSeconds(0.5f);
    EXPECT_FALSE(Sees("\"Unlocks at  Level 5\""));
}

} // namespace

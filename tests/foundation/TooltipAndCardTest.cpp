/*
 * Checks where tooltips and skill cards land on screen, how long they stay up and which of their
 * rows survive being hidden. Each test works on a scene holding one tooltip and one zoomed card,
 * shows something beside a target rectangle, lets the game step, and then reads widget rectangles
 * or visible text back. Positions are in screen coordinates with Y growing downwards, so a panel's
 * bottom edge is its origin plus its height.
 */
#include "engine/platform/Input.h"
#include "engine/ui/View.h"
#include "foundation/cards/GenericSkillCardUI.h"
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

    // GoogleTest builds the fixture before it calls SetUp, so the catalog has to answer before the
    // scene is loaded.
    const ScriptableSkill& Punch = SkillCatalog::Instance().Get(2);
};

TEST_F(TooltipAndCardTest, ATooltipMeetsTheTargetsCornerThatFacesTheMiddleAndMayRunOffScreen) {
    TooltipUI& tooltip = *Find<TooltipUI>();
    // The target spans 20 to 80 across and 560 to 620 down. It lies left of the middle, so the
    // panel grows rightwards from x 80 and upwards from y 620.
    tooltip.Show("Lava", "Hot", Rarity::Common, {{20, 560}, {60, 60}});
    Step(2);
    Rect panel = ui::Locate("tooltip").value();
    EXPECT_EQ(panel.Origin + Vec2(0, panel.Size.Y), Vec2(80, 620)) << "its bottom left on the target's bottom right";
    EXPECT_FALSE(IsOnScreen("tooltipNumber"));
    EXPECT_FALSE(IsOnScreen("tooltipCard"));

    tooltip.Show("Lava", "Hot", Rarity::Common, {{1200, 100}, {60, 30}});
    Step(2);
    panel = ui::Locate("tooltip").value();
    EXPECT_EQ(panel.Origin + Vec2(panel.Size.X, 0), Vec2(1200, 100)) << "its top right on the target's top left";

    // Just below the middle, a long tooltip rises from the target's bottom past the top of the screen.
    std::string tall = "Hot";
    // Twenty added lines make 21 in all, enough for the panel, whose bottom is fixed at 330 + 20 =
    // 350, to pass y 0. Its position is not corrected to keep it on screen.
    for (int line = 0; line < 20; ++line)
        tall += "\nHot";
    tooltip.Show("Lava", tall, Rarity::Common, {{20, 330}, {60, 20}});
    Step(2);
    panel = ui::Locate("tooltip").value();
    EXPECT_EQ(panel.Origin.Y + panel.Size.Y, 350);
    EXPECT_LT(panel.Origin.Y, 0);
}

TEST_F(TooltipAndCardTest, ParagraphsAreSetOneLineApartWithATallerLineBetween) {
    TooltipUI& tooltip = *Find<TooltipUI>();
    // Returns the height of a panel with these paragraphs. The same title is used throughout, so
    // differences between two results come from the paragraphs alone.
    const auto heightOf = [&](const std::vector<TooltipData>& paragraphs) {
        tooltip.Show({"Sword"}, paragraphs, {{20, 100}, {60, 30}});
        Step(2);
        return ui::Locate("tooltip").value().Size.Y;
    };
    const float one = heightOf({{"Main hand", "Sharp"}});
    // The text gains one line and nothing else, which isolates the height of a single line step.
    const float lineAdvance = heightOf({{"Main hand", "Sharp\nKeen"}}) - one;
    // A second paragraph therefore costs one ordinary line step plus a fixed 28, whatever the line
    // step itself measures.
    EXPECT_EQ(heightOf({{"Main hand", "Sharp"}, {"Orbs", "None"}}) - one, lineAdvance + 28);
}

TEST_F(TooltipAndCardTest, ASkillCardStandsTwoTooltipWidthsAcrossFromItsTarget) {
    TooltipUI& tooltip = *Find<TooltipUI>();
    tooltip.Show({"Sword", 0}, {{"Main hand", "Sharp"}}, {{1200, 300}, {60, 30}}, &Punch);
    Step(2);
    const Rect panel = ui::Locate("tooltip").value();
    const Rect card = ui::Locate("tooltipCard").value();
    // The 0 given beside the title is shown as a number; it does not count as having none.
    EXPECT_TRUE(IsOnScreen("tooltipNumber"));
    EXPECT_EQ(panel.Origin + Vec2(panel.Size.X, 0), Vec2(1200, 300));
    const Vec2 middle = card.Origin + card.Size / 2;
    // The target's centre is (1200 + 30, 300 + 15) = (1230, 315). From there the card's centre
    // moves two panel widths towards the middle of the screen and one panel height down.
    EXPECT_EQ(middle, Vec2(1230 - 2 * panel.Size.X, 315 + panel.Size.Y));

    // A target well in the lower half lifts the tooltip above its corner, and the card above its middle.
    tooltip.Show({"Sword", 0}, {{"Main hand", "Sharp"}}, {{20, 500}, {60, 30}}, &Punch);
    Step(2);
    const Rect low = ui::Locate("tooltip").value();
    const Rect lowCard = ui::Locate("tooltipCard").value();
    // The far corner is compared, so this fixes the panel's left edge at 20 + 60 = 80 and its
    // bottom at 500 + 30 = 530.
    EXPECT_EQ(low.Origin + low.Size, Vec2(80 + low.Size.X, 530));
    EXPECT_EQ(lowCard.Origin + lowCard.Size / 2, Vec2(50 + 2 * low.Size.X, 515 - low.Size.Y));

    // Hiding the tooltip takes its card along at once: no step is run before the check.
    tooltip.Hide();
    EXPECT_FALSE(IsOnScreen("tooltipCard"));
}

TEST_F(TooltipAndCardTest, ACardJoinsTheTooltipThatIsUpAndBothStayUntilTheHoldingFingerLifts) {
    TooltipUI& tooltip = *Find<TooltipUI>();
    const Rect target{{20, 100}, {60, 30}};
    tooltip.Show("Lava", "Hot", Rarity::Common, target);
    tooltip.ShowSkillCard(Punch, target);
    Step(2);
    EXPECT_TRUE(Sees("\"Hot\""));
    EXPECT_TRUE(IsOnScreen("tooltip") && IsOnScreen("tooltipCard"));

    Input::Current().OnAnyTouch.Raise(Touch{.Phase = TouchPhase::Began, .Position = {600, 300}});
    Step(2);
    EXPECT_TRUE(IsOnScreen("tooltip") && IsOnScreen("tooltipCard")) << "another finger lets nothing go";
    // The release lies at the centre of the target, 20 + 30 across and 100 + 15 down, while the
    // touch above began far outside it.
    Input::Current().OnAnyTouch.Raise(Touch{.Phase = TouchPhase::Ended, .Position = {50, 115}});
    Step(2);
    EXPECT_FALSE(IsOnScreen("tooltip") || IsOnScreen("tooltipCard"));

    // Alone, the card brings back no tooltip of before.
    tooltip.ShowSkillCard(Punch, target);
    Step(2);
    EXPECT_TRUE(IsOnScreen("tooltipCard"));
    EXPECT_FALSE(IsOnScreen("tooltip"));
}

// A null caster leaves the card closed, whereas leaving the argument out opens it. Info rows
// belong to one showing, so the second Show of the same skill must start without the row added to
// the first.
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

TEST_F(TooltipAndCardTest, ACardsInfoRowsGoWhenItIsHidden) {
    ui::View view(std::filesystem::absolute("tests/foundation/Card.qml"), ui::Layer::Screen);
    GenericSkillCardUI card(view, "card");
    view.Show();
    card.SetData(Punch);
    card.CreateInfoItem("Unlocks at", "Level 5");
    WaitSeconds(0.1f);
    EXPECT_TRUE(Sees("\"Unlocks at  Level 5\""));
    // The view is hidden and shown again without another SetData, so the skill's name has to
    // survive while the added row goes.
    view.Hide();
    view.Show();
    WaitSeconds(0.1f);
    EXPECT_TRUE(Sees("\"Punch\""));
    EXPECT_FALSE(Sees("\"Unlocks at  Level 5\""));
}

} // namespace

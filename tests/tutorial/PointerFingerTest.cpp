#include "tutorial/pointer/PointerFinger.h"
#include "engine/ui/Display.h"
#include "engine/ui/View.h"
#include "engine/ui/Widget.h"
#include "support/GameTest.h"

namespace {

float Covered(const Rect& one, const Rect& other) {
    const float width =
        std::min(one.Origin.X + one.Size.X, other.Origin.X + other.Size.X) - std::max(one.Origin.X, other.Origin.X);
    const float height =
        std::min(one.Origin.Y + one.Size.Y, other.Origin.Y + other.Size.Y) - std::max(one.Origin.Y, other.Origin.Y);
    return std::max(0.f, width) * std::max(0.f, height);
}

bool Overlap(const Rect& one, const Rect& other) {
    return Covered(one, other) > 0;
}

class PointerFingerTest : public ScreenTest {
protected:
    PointerFingerTest() {
        LoadScene([](SceneBuilder& scene) { scene.Add<PointerFinger>(); });
        m_Layout.Show();
        Step();
    }

    static const ui::Display& Display() { return *Engine::Current().Display(); }

    ui::View m_Layout{std::filesystem::absolute("tests/tutorial/Pointing.qml"), ui::Layer::Screen};
};

TEST_F(PointerFingerTest, TheHandPointsFromASideWhereItCoversNoOtherButtonNorWordsAndStaysOnScreen) {
    const Rect screen{{0, 0}, Display().CanvasSize()};
    for (const char* target : {"sword", "activate", "hero", "battle"}) {
        SCOPED_TRACE(target);
        Find<PointerFinger>()->Show({target});
        // Through a whole tap of the hand.
        for (int frame = 0; frame < 60; frame += 5) {
            Step(5);
            const Rect hand = Display().Locate("hand").value();
            const Rect pointed = Display().Locate(target).value();
            EXPECT_FALSE(Overlap(hand, pointed));
            for (const Rect& word : Display().LocateWords(screen))
                EXPECT_FALSE(Overlap(hand, word)) << "a word at " << word.Origin.X << "," << word.Origin.Y;
            for (const Rect& control : Display().LocateControls(screen)) {
                if (!Overlap(control, pointed))
                    EXPECT_FALSE(Overlap(hand, control))
                        << "a button at " << control.Origin.X << "," << control.Origin.Y;
            }
            EXPECT_FALSE(Find<PointerFinger>()->IsSeeThrough());
            EXPECT_GE(hand.Origin.X, 0);
            EXPECT_GE(hand.Origin.Y, 0);
            EXPECT_LE(hand.Origin.X + hand.Size.X, screen.Size.X);
            EXPECT_LE(hand.Origin.Y + hand.Size.Y, screen.Size.Y);
        }
    }
}

TEST_F(PointerFingerTest, UprightTheHandLiesOnTheRightAndMirroredOnTheLeft) {
    for (const bool mirrored : {false, true}) {
        Find<PointerFinger>()->Show({"lone"}, PointerFinger::Style::Plain, mirrored);
        Step(5);
        const float hand = Display().Locate("hand").value().Centre().X;
        const float pointed = Display().Locate("lone").value().Centre().X;
        EXPECT_EQ(hand < pointed, mirrored) << "mirrored " << mirrored;
    }
}

TEST_F(PointerFingerTest, AMirroredHandTurnsBackOnlyWhereItWouldLeaveTheScreen) {
    // Words beside it keep it on the side it was asked for; the screen's edge does not.
    for (const auto& [target, staysLeft] : {std::pair{"crowded", true}, {"edge", false}}) {
        Find<PointerFinger>()->Show({target}, PointerFinger::Style::Plain, true);
        Step(5);
        const Rect hand = Display().Locate("hand").value();
        EXPECT_EQ(hand.Centre().X < Display().Locate(target).value().Centre().X, staysLeft) << target;
        EXPECT_GE(hand.Origin.X, 0) << target;
    }
}

TEST_F(PointerFingerTest, InAGridTheHandHidesAsLittleAsItCanAndLetsThatShowThrough) {
    Find<PointerFinger>()->Show({"cell"});
    Step(5);
    const Rect hand = Display().Locate("hand").value();
    const Rect pointed = Display().Locate("cell").value();
    float hidden = 0;
    for (const Rect& control : Display().LocateControls({{0, 0}, Display().CanvasSize()})) {
        if (!Overlap(control, pointed))
            hidden += Covered(hand, control) / (control.Size.X * control.Size.Y);
    }
    // The hand is a little wider than a button, and reaches past the next one.
    EXPECT_GT(hidden, 0);
    EXPECT_LT(hidden, 1.5f);
    EXPECT_TRUE(Find<PointerFinger>()->IsSeeThrough());
}

TEST_F(PointerFingerTest, AWidgetGrowingIntoSightIsPointedAtOnlyOnceItCanBeSeen) {
    Find<PointerFinger>()->Show({"growing"});
    Step();
    EXPECT_FALSE(Find<PointerFinger>()->GetTarget());
    ui::Widget growing(m_Layout, "growing");
    growing.Set("scale", 1);
    Step();
    EXPECT_TRUE(Find<PointerFinger>()->GetTarget());
}

} // namespace

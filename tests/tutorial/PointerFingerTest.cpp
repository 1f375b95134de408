#include "tutorial/pointer/PointerFinger.h"
#include "engine/ui/Display.h"
#include "engine/ui/View.h"
#include "engine/ui/Widget.h"
#include "support/GameTest.h"

namespace {

bool Overlap(const Rect& one, const Rect& other) {
    return one.Origin.X < other.Origin.X + other.Size.X && other.Origin.X < one.Origin.X + one.Size.X &&
           one.Origin.Y < other.Origin.Y + other.Size.Y && other.Origin.Y < one.Origin.Y + one.Size.Y;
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

TEST_F(PointerFingerTest, TheHandPointsFromASideWhereItCoversNoWordsAndStaysOnScreen) {
    const Rect screen{{0, 0}, Display().CanvasSize()};
    for (const char* target : {"sword", "activate", "hero"}) {
        SCOPED_TRACE(target);
        Find<PointerFinger>()->Show({target});
        // Through a whole tap of the hand.
        for (int frame = 0; frame < 60; frame += 5) {
            Step(5);
            const Rect hand = Display().Locate("hand").value();
            EXPECT_FALSE(Overlap(hand, Display().Locate(target).value()));
            for (const Rect& word : Display().LocateWords(screen))
                EXPECT_FALSE(Overlap(hand, word)) << "a word at " << word.Origin.X << "," << word.Origin.Y;
            EXPECT_GE(hand.Origin.X, 0);
            EXPECT_GE(hand.Origin.Y, 0);
            EXPECT_LE(hand.Origin.X + hand.Size.X, screen.Size.X);
            EXPECT_LE(hand.Origin.Y + hand.Size.Y, screen.Size.Y);
        }
    }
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

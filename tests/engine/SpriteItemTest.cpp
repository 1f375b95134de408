#include "engine/quick/SpriteItem.h"
#include "support/GameTest.h"

namespace {

using SpriteItemTest = ScreenTest;

// A button that takes taps only where its hexagon is drawn lets a tap on its clear corners reach what lies below.
TEST_F(SpriteItemTest, WithAnAlphaThresholdOnlyTheDrawnPartOfTheSpriteTakesAHit) {
    struct Case {
        const char* Name;
        qreal Threshold;
        QPointF Point;
        bool Hit;
    };
    const Case cases[] = {
        {"the centre", 0.5, {36, 36}, true},
        {"a clear corner", 0.5, {2, 2}, false},
        {"outside the item", 0.5, {80, 36}, false},
        {"a clear corner without a threshold", 0, {2, 2}, true},
    };
    for (const Case& test : cases) {
        SpriteItem item;
        item.setProperty("sprite", "ui/medallion");
        item.setProperty("alphaHitThreshold", test.Threshold);
        item.setSize({72, 72});
        EXPECT_EQ(item.contains(test.Point), test.Hit) << test.Name;
    }
}

} // namespace

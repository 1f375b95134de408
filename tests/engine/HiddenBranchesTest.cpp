/*
 * Checks that with HiddenBranches attached to a window, hidden items are neither drawn nor walked,
 * and that showing them again restores the very same picture. Each test grabs the window before,
 * during and after the change and compares pixels. A grab also brings the scene graph up to date,
 * so where the grabs stand between the changes of visibility is part of what is tested.
 */
#include "engine/quick/HiddenBranches.h"
#include "support/GameTest.h"
#include "support/Pictures.h"

#include <QQuickWindow>
#include <QSGRectangleNode>
#include <array>

namespace {

using HiddenBranchesTest = ScreenTest;

/// A plain rectangle of one colour.
class Swatch : public QQuickItem {
public:
    // Without this flag Qt Quick does not call updatePaintNode, and the swatch would stay blank.
    explicit Swatch(QColor colour) : m_Colour(colour) { setFlag(ItemHasContents); }

private:
    QSGNode* updatePaintNode(QSGNode* previous, UpdatePaintNodeData*) override {
        // The node returned last time comes back as previous, so one is created only at the first
        // drawing and afterwards just updated.
        auto* node = previous ? static_cast<QSGRectangleNode*>(previous) : window()->createRectangleNode();
        node->setRect(boundingRect());
        node->setColor(m_Colour);
        return node;
    }

    QColor m_Colour;
};

// Shown again, an item is drawn in its place among its siblings: over those before it, under those after it.
TEST_F(HiddenBranchesTest, AHiddenItemIsLeftOutOfTheDrawingAndComesBackInItsPlace) {
    struct Case {
        const char* Name;
        std::vector<int> Hidden;
    };
    const Case cases[] = {
        {"the last of its siblings", {2}},
        {"one between others", {1}},
        {"the first", {0}},
        {"all of them", {0, 1, 2}},
    };
    for (const Case& test : cases) {
        QQuickWindow window;
        window.resize(60, 20);
        window.setColor(Qt::black);
        const HiddenBranches pruning(window);
        Swatch red(Qt::red), green(Qt::green), blue(Qt::blue);
        std::vector<Swatch*> swatches{&red, &green, &blue};
        for (int i = 0; i < 3; ++i) {
            swatches[i]->setParentItem(window.contentItem());
            swatches[i]->setPosition({i * 20.0, 0});
            // Swatches 30 wide placed every 20 overlap by 10, so one that came back in the wrong
            // order would change the colours at 20 to 30 or 40 to 50.
            swatches[i]->setSize({30, 20});
        }
        const QImage before = window.grabWindow();

        for (const int hidden : test.Hidden)
            swatches[hidden]->setVisible(false);
        const QImage hiding = window.grabWindow();
        EXPECT_THAT(ItemsWalkedUnseen(window), testing::IsEmpty()) << test.Name;
        // These points lie where just one swatch reaches: red covers 0 to 30, green 20 to 50 and
        // blue from 40 on, so hiding that one leaves the black background.
        for (const int hidden : test.Hidden)
            EXPECT_EQ(hiding.pixelColor(std::array{5, 35, 55}[hidden], 10), QColor(Qt::black)) << test.Name;

        for (const int hidden : test.Hidden)
            swatches[hidden]->setVisible(true);
        EXPECT_EQ(LargestDifference(window.grabWindow(), before), 0) << test.Name;
    }
}

// An item shown while its parent is hidden changes nothing in the scene graph until the parent shows again.
TEST_F(HiddenBranchesTest, AnItemShownUnderAHiddenParentComesBackWithIt) {
    QQuickWindow window;
    window.resize(40, 20);
    window.setColor(Qt::black);
    const HiddenBranches pruning(window);
    QQuickItem row;
    row.setParentItem(window.contentItem());
    Swatch red(Qt::red), green(Qt::green);
    red.setParentItem(&row);
    green.setParentItem(&row);
    green.setX(20);
    for (Swatch* swatch : {&red, &green})
        swatch->setSize({20, 20});
    const QImage before = window.grabWindow();

    green.setVisible(false);
    EXPECT_EQ(window.grabWindow().pixelColor(30, 10), QColor(Qt::black));
    row.setVisible(false);
    // This grab lets the scene graph take in the hidden row before green changes; without it both
    // changes would arrive together and the case would not be tested.
    window.grabWindow();
    green.setVisible(true);
    const QImage underHidden = window.grabWindow();
    EXPECT_THAT(ItemsWalkedUnseen(window), testing::IsEmpty());
    EXPECT_EQ(underHidden.pixelColor(30, 10), QColor(Qt::black));

    row.setVisible(true);
    EXPECT_EQ(LargestDifference(window.grabWindow(), before), 0);
}

} // namespace

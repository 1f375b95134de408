#include "engine/quick/QuickDisplay.h"
#include "support/GameTest.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <private/qwindow_p.h>

namespace {

using LostRedrawTest = ScreenTest;

// Once the platform has lost a request for a picture, the window would keep its old one until the player's next input.
TEST_F(LostRedrawTest, ChangesWhosePictureWasLostAreDrawnWithinAFewFrames) {
    QuickDisplay& display = GetDriver().Display();
    QQuickWindow& window = display.Window();
    QQuickItem marker(display.Canvas().parentItem());
    marker.setFlag(QQuickItem::ItemHasContents);
    QCoreApplication::processEvents();

    int swapped = 0;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &marker, [&] { ++swapped; });
    QWindowPrivate::get(&window)->updateRequestPending = true;
    marker.setX(marker.x() + 1);
    for (int frame = 0; frame < 10 && swapped == 0; ++frame) {
        display.RedrawIfForgotten();
        QCoreApplication::sendPostedEvents();
    }
    EXPECT_GT(swapped, 0);
    EXPECT_FALSE(display.HasChangesToDraw());
    // And the platform is asked again as it was before.
    marker.setX(marker.x() + 1);
    EXPECT_TRUE(QWindowPrivate::get(&window)->updateRequestPending);
}

} // namespace

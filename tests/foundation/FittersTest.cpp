/*
 * Checks layout fitters that adapt a grid, a panel and a column to the shape of the window. Each
 * test resizes the window, steps a frame, shows a view from a test QML file, steps again and reads
 * the resulting properties. The difference to keep in mind is what happens on a later showing: a
 * grid counts again, while the column keeps what was set before.
 */
#include "engine/quick/QuickDisplay.h"
#include "engine/ui/View.h"
#include "support/GameTest.h"

#include <QQuickWindow>
#include <filesystem>

namespace {

using FittersTest = ScreenTest;

TEST_F(FittersTest, AScreenFitsTheShapeOfTheWindowItOpensIn) {
    // The shapes are 1.333, 1.35 and 1.778 wide to one high, so the change from four to five
    // columns lies just above 4:3.
    const std::pair<QSize, int> cases[] = {{QSize(1280, 960), 4}, {QSize(1350, 1000), 5}, {QSize(1280, 720), 5}};
    for (const auto& [size, columns] : cases) {
        GetDriver().Display().Window().resize(size);
        Step();
        // The path is resolved against the working directory, so the tests have to run from the
        // folder that holds "tests".
        ui::View view(std::filesystem::absolute("tests/foundation/FittedGrid.qml"), ui::Layer::Screen);
        view.Show();
        Step();
        EXPECT_EQ(ui::Widget(view, "fittedGrid").Get("columns").Int(), columns) << size.width() << "x" << size.height();
    }
}

TEST_F(FittersTest, APanelIsScaledAndAColumnSpacedOnlyOnScreensOfTheirShape) {
    struct Case {
        QSize Window;
        float Scale;
        int Spacing;
        int BottomPadding;
    };
    // Only the extremes are adapted: 1280x1024 is 1.25 to one and shrinks the panel to 0.8, and
    // 2520x1080 is 2.33 to one and tightens the column. The shapes between them, up to 2.0, keep
    // scale 1 and spacing 10.
    const Case cases[] = {{QSize(1280, 1024), 0.8f, 10, 0},
                          {QSize(1330, 1000), 1, 10, 0},
                          {QSize(1280, 960), 1, 10, 0},
                          {QSize(2000, 1000), 1, 10, 0},
                          {QSize(2520, 1080), 1, 4, 3}};
    for (const auto& [size, scale, spacing, bottomPadding] : cases) {
        GetDriver().Display().Window().resize(size);
        Step();
        ui::View view(std::filesystem::absolute("tests/foundation/FittedScreen.qml"), ui::Layer::Screen);
        view.Show();
        Step();
        const ui::Widget column(view, "fittedColumn");
        EXPECT_EQ(std::tuple(ui::Widget(view, "fittedPanel").Get("scale").Float(), column.Get("spacing").Int(),
                             column.Get("bottomPadding").Int()),
                  std::tuple(scale, spacing, bottomPadding))
            << size.width() << "x" << size.height();
    }
}

TEST_F(FittersTest, WhatAFitterSetStaysWhenTheWindowChangesShape) {
    GetDriver().Display().Window().resize(2520, 1080);
    Step();
    ui::View view(std::filesystem::absolute("tests/foundation/FittedScreen.qml"), ui::Layer::Screen);
    view.Show();
    Step();
    GetDriver().Display().Window().resize(1280, 1024);
    view.Hide();
    Step();
    view.Show();
    Step();
    // A column opened first at this shape would have spacing 10. The 4 from the wide window
    // remains because nothing sets it back, while the panel is newly scaled to 0.8.
    EXPECT_EQ(ui::Widget(view, "fittedColumn").Get("spacing").Int(), 4);
    EXPECT_FLOAT_EQ(ui::Widget(view, "fittedPanel").Get("scale").Float(), 0.8f);
}

TEST_F(FittersTest, AGridCountsItsColumnsAfreshEachTimeItIsShown) {
    GetDriver().Display().Window().resize(1280, 720);
    Step();
    ui::View view(std::filesystem::absolute("tests/foundation/FittedGrid.qml"), ui::Layer::Screen);
    view.Show();
    Step();
    const ui::Widget grid(view, "fittedGrid");
    EXPECT_EQ(grid.Get("columns").Int(), 5);
    // The new shape calls for four columns, but the count is taken on showing, so it stays at five
    // until the view has been hidden and shown again.
    GetDriver().Display().Window().resize(1280, 960);
    Step();
    EXPECT_EQ(grid.Get("columns").Int(), 5) << "not while it stays in sight";
    view.Hide();
    Step();
    view.Show();
    Step();
    EXPECT_EQ(grid.Get("columns").Int(), 4);
}

} // namespace

#include "engine/quick/QuickDisplay.h"
#include "engine/ui/View.h"
#include "support/GameTest.h"

#include <QQuickWindow>
#include <filesystem>

namespace {

using FittersTest = ScreenTest;

TEST_F(FittersTest, AScreenFitsTheShapeOfTheWindowItOpensIn) {
    const std::tuple<QSize, int, float> cases[] = {
        {QSize(1280, 960), 4, 0.5f}, {QSize(1350, 1000), 5, 0.5f}, {QSize(1280, 720), 5, 1}};
    for (const auto& [size, columns, scale] : cases) {
        GetDriver().Display().Window().resize(size);
        Step();
        ui::View view(std::filesystem::absolute("tests/foundation/FittedGrid.qml"), ui::Layer::Screen);
        view.Show();
        Step();
        const std::string window = std::to_string(size.width()) + "x" + std::to_string(size.height());
        EXPECT_EQ(ui::Widget(view, "fittedGrid").Get("columns").Int(), columns) << window;
        EXPECT_EQ(ui::Widget(view, "fittedMark").Get("scale").Float(), scale) << window;
    }
}

} // namespace

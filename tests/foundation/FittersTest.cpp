#include "engine/quick/QuickDisplay.h"
#include "engine/ui/View.h"
#include "support/GameTest.h"

#include <QQuickWindow>
#include <filesystem>

namespace {

using FittersTest = ScreenTest;

TEST_F(FittersTest, AScreenFitsTheShapeOfTheWindowItOpensIn) {
    const std::pair<QSize, int> cases[] = {{QSize(1280, 960), 4}, {QSize(1350, 1000), 5}, {QSize(1280, 720), 5}};
    for (const auto& [size, columns] : cases) {
        GetDriver().Display().Window().resize(size);
        Step();
        ui::View view(std::filesystem::absolute("tests/foundation/FittedGrid.qml"), ui::Layer::Screen);
        view.Show();
        Step();
        EXPECT_EQ(ui::Widget(view, "fittedGrid").Get("columns").Int(), columns) << size.width() << "x" << size.height();
    }
}

} // namespace

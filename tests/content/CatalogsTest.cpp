/*
 * Sweeps the shipped assets: each registered catalog must load without throwing, each drawing must
 * parse as SVG, and each view that is not a singleton must compile. New files below the folders
 * are picked up without a change here.
 */
#include "engine/content/Content.h"
#include "engine/platform/Files.h"
#include "engine/quick/QuickDisplay.h"
#include "support/GameTest.h"

#include <QSvgRenderer>

namespace fs = std::filesystem;

namespace {

// The extension includes its dot. A folder missing below the asset root throws.
std::vector<fs::path> FilesBelow(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(Files::AssetRoot() / folder)) {
        if (entry.path().extension() == extension)
            files.push_back(entry.path());
    }
    return files;
}

using AssetsTest = ScreenTest;

TEST_F(AssetsTest, EveryCatalogLoads) {
    // Without registered loaders the loop would pass without checking a thing.
    ASSERT_FALSE(Content::CatalogLoaders().empty());
    for (const auto load : Content::CatalogLoaders())
        EXPECT_NO_THROW(load());
}

TEST_F(AssetsTest, EveryDrawingParses) {
    for (const fs::path& file : FilesBelow("art", ".svg"))
        EXPECT_TRUE(QSvgRenderer(QString::fromStdString(file)).isValid()) << file;
}

TEST_F(AssetsTest, EveryViewCompiles) {
    QQmlEngine qml;
    qml.addImportPath(QString::fromStdString(Files::AssetRoot() / "qml"));
    for (const fs::path& file : FilesBelow("qml", ".qml")) {
        if (Files::Read(file)->starts_with("pragma Singleton"))
            continue;
        const QQmlComponent component(&qml, QUrl::fromLocalFile(QString::fromStdString(file)));
        // Local files compile synchronously, so the result is known at once.
        EXPECT_TRUE(component.isReady()) << component.errorString().toStdString();
    }
}

} // namespace

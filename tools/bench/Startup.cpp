#include "app/BackendSetup.h"
#include "app/LaunchOptions.h"
#include "bench/Benchmark.h"
#include "bench/PreparedPlayer.h"
#include "engine/Engine.h"
#include "engine/content/Content.h"
#include "engine/platform/Files.h"
#include "engine/quick/Application.h"
#include "engine/quick/QuickDisplay.h"
#include "engine/quick/SpriteCache.h"
#include "engine/scene/Scenes.h"

#include <QGuiApplication>
#include <ctime>
#include <nlohmann/json.hpp>

namespace {

using Clock = std::chrono::steady_clock;

/// Starts the game as its own main() does, in real time, for a player who has played before.
nlohmann::ordered_json RunStartup(const BenchOptions& options) {
    // All that this process has done so far is to load its libraries, which the game has to do as well.
    const double loadingSeconds = static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
    const Files::TemporaryFolder data;
    PlayOnceBefore(data.Path(), options.Text("account", "tests/accounts/veteran.json"));

    const Clock::time_point began = Clock::now();
    const LaunchOptions launch{.DataFolder = data.Path()};
    auto server = StartServerAhead(launch);
    const Content::CatalogPreloader preloading;
    const auto application = MakeApplication(Screen::None);
    QuickDisplay display({1280, 640});
    Engine engine({.DataFolder = data.Path()}, &display);
    std::map<std::string, double> firstPictures;
    QObject::connect(&display.Window(), &QQuickWindow::frameSwapped, [&] {
        // A picture counts once it is whole.
        if (CountSpritesBeingDrawn() > 0)
            return;
        const std::chrono::duration<double> elapsed = Clock::now() - began;
        const double seconds = loadingSeconds + elapsed.count();
        firstPictures.emplace("", seconds);
        firstPictures.emplace(Scenes::ActiveName(), seconds);
        if (Scenes::ActiveName() == "MainMenu")
            engine.Quit();
    });
    LaunchGame(launch, std::move(server));
    RunInRealTime(engine);
    // The login can be over before the connecting screen's first whole picture, which then shows the menu beneath it.
    return {{"first_picture_s", firstPictures[""]}, {"main_menu_s", firstPictures["MainMenu"]}};
}

const Benchmark kStartup("startup [--account FILE]", RunStartup);

} // namespace

/*
 * Runs the desktop game from the command line: defaults, then parsed options, then either the
 * usage text or the game loop. Standard exceptions from parsing, setup and play end in main's
 * function-try-block, which prints the message to stderr and returns 1.
 */
#include "app/BackendSetup.h"
#include "app/LaunchOptions.h"
#include "engine/Engine.h"
#include "engine/content/Content.h"
#include "engine/platform/Files.h"
#include "engine/quick/Application.h"
#include "engine/quick/QuickDisplay.h"

#include <QGuiApplication>
#include <fmt/format.h>
#include <random>

namespace {

constexpr std::string_view kUsage = R"(Usage: hexbound [OPTIONS]
  --server URL   play on a hexbound-server (ws://HOST:PORT or wss://...), and not on this machine alone
  --trust FILE   also trust this PEM certificate, for a wss:// server that signed its own
  --data DIR     keep the save and the preferences here (default: ~/.local/share/hexbound)
  --size WxH     the window's size (default: 1280x640)
  --seed N       roll the same dice every time
)";

void Play(const LaunchOptions& options) {
    auto server = StartServerAhead(options);
    const Content::CatalogPreloader preloading;
    // Locals are destroyed in reverse order, so the engine goes before the display it points to,
    // and both go before the application.
    const auto application = MakeApplication(Screen::Desktop);
    QuickDisplay display({options.Width, options.Height});
    Engine engine({.DataFolder = options.DataFolder, .Seed = options.Seed}, &display);
    LaunchGame(options, std::move(server));
    RunInRealTime(engine);
}

} // namespace

int main(int argc, char** argv) try {
    // Set before Parse, which overwrites only what the arguments name; without --seed, the seed
    // comes from the random device.
    LaunchOptions options{.DataFolder = Files::DefaultDataFolder(), .Seed = std::random_device()()};
    options.Parse({argv + 1, argv + argc});
    if (!options.Operands.empty())
        throw std::invalid_argument("what is \"" + options.Operands.front() + "\"? See --help");
    if (options.WantsHelp)
        fmt::print("{}", kUsage);
    else
        Play(options);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "hexbound: {}\n", error.what());
    return 1;
}

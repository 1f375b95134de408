/*
 * Plays a script of commands against the game without a window, and can carry on in a new process.
 * main reads the options and opens the script, and Play starts the game and runs the lines. A
 * command that throws a Relaunch ends Play, which returns it with its line number; main then
 * starts the next process, whose Play goes on after that line.
 */
#include "drive/DrivenGame.h"
#include "drive/Relaunch.h"
#include "engine/platform/Files.h"
#include "engine/text/Text.h"
#include "multiplayer/realtime/RealtimeClient.h"
#include "session/gateway/BackendLink.h"

#include <fmt/format.h>
#include <fstream>
#include <iostream>

namespace {

constexpr std::string_view kOptionsLine = "# options:";
constexpr std::string_view kUsage =
    R"(Usage: hexbound-drive [--data DIR] [--account FILE] [--server URL] [--seed N] [--size WxH] [SCRIPT]
Plays the game without a window, one command a line, from SCRIPT or standard input. Without --data it starts afresh.
A script's first line may be "# options: ...". A TARGET is a widget's name, a visible "text", hex C,R or a point X,Y.

)";

LaunchOptions ReadOptions(const std::vector<std::string>& arguments) {
    LaunchOptions commandLine;
    // This first pass only finds the script's name. The second parses the script's own options and
    // then the arguments again over them.
    commandLine.Parse(arguments);
    LaunchOptions options;
    std::string firstLine;
    if (!commandLine.Operands.empty())
        std::getline(std::ifstream(commandLine.Operands.front()), firstLine);
    if (firstLine.starts_with(kOptionsLine))
        options.Parse(Text::Split(Text::Trim(firstLine.substr(kOptionsLine.size())), ' '));
    options.Parse(arguments);
    return options;
}

/// Sockets are only served during a wait, and a game that never waits would outrun the room server.
void KeepPaceWithRooms() {
    // Asked at each frame, because the connection can come and go during the script.
    Engine::Current().OnFrameBegin.Subscribe(&BackendLink::Current(), [] {
        if (RealtimeClient::Current().IsConnected())
            BackendLink::Current().Transport().Wait();
    });
}

/// Returns what the next process needs when the script asks for a relaunch.
std::optional<Relaunch> Play(const LaunchOptions& options, std::istream& script) {
    const std::optional<Relaunch> resumed = Relaunch::FromParentProcess();
    DrivenGame game(options, resumed ? resumed->WallClock : kSteppedWallClockStart);
    LaunchGame(options);
    if (!BackendLink::Current().IsEmbedded())
        KeepPaceWithRooms();

    int number = resumed ? resumed->Line : 0;
    // Stands for the line in an error when CheckHoldings fails before any line is read.
    std::string line = "relaunch";
    try {
        if (resumed) {
            resumed->CheckHoldings(game.GetDriver());
            for (int skipped = 0; skipped < number && &script != &std::cin; ++skipped)
                std::getline(script, line);
        }
        // Counts before it reads, so that number is the line being run in both handlers.
        while (++number, std::getline(script, line)) {
            game.GetDriver().Run(line);
            std::fflush(stdout);
        }
    } catch (Relaunch& relaunch) {
        relaunch.Line = number;
        return relaunch;
    } catch (const std::exception& failure) {
        throw DriveFailure(fmt::format("line {}, {}: {}", number, line, failure.what()));
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv) try {
    LaunchOptions options = ReadOptions({argv + 1, argv + argc});
    if (options.WantsHelp) {
        fmt::print("{}{}", kUsage, DriveCommand::Help());
        return 0;
    }
    // Must outlive Play, since RunNextProcess is given this folder's path when there is no --data.
    const Files::TemporaryFolder scratch;
    if (options.DataFolder.empty())
        options.DataFolder = scratch.Path();

    std::ifstream file;
    if (!options.Operands.empty() && (file.open(options.Operands.front()), !file))
        throw std::invalid_argument("can't read " + options.Operands.front());
    // Unbuffered, so that after a relaunch the next process finds the rest of the input.
    std::setvbuf(stdin, nullptr, _IONBF, 0);
    const std::optional<Relaunch> relaunch = Play(options, file.is_open() ? file : std::cin);
    return relaunch ? relaunch->RunNextProcess({argv + 1, argv + argc}, options.DataFolder) : 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "hexbound-drive: {}\n", error.what());
    return 1;
}

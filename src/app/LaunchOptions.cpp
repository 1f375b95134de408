/*
 * Turns command-line words into a LaunchOptions and starts the game with it. Parse walks the words
 * and hands each option with its value to Apply, which checks numbers through NumberIn; bad input
 * throws on the way, with the options read before it already set. LaunchGame then publishes the
 * options, connects the server and loads the first scene.
 */
#include "app/LaunchOptions.h"

#include "app/BackendSetup.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Text.h"
#include "engine/ui/View.h"
#include "session/login/ConnectingStateUI.h"
#include "session/startup/SceneNames.h"

namespace {

constexpr int kLargestWindowSide = 8192;

// Both bounds are included: for a width, 640 and 8192 pass, while 639, 8193 and text that is no
// number throw.
int NumberIn(const std::string& text, int lowest, int highest, const std::string& option) {
    const std::optional<int> number = Text::ParseInt(text);
    if (!number || *number < lowest || *number > highest)
        throw std::invalid_argument(option + " can't take \"" + text + "\"; see --help");
    return *number;
}

void Apply(LaunchOptions& options, const std::string& option, const std::string& value) {
    if (option == "--data") {
        options.DataFolder = value;
    } else if (option == "--server") {
        options.ServerUrl = value;
    } else if (option == "--trust") {
        options.TrustedCertificate = value;
    } else if (option == "--account") {
        options.AccountFile = value;
    } else if (option == "--seed") {
        options.Seed = NumberIn(value, 0, std::numeric_limits<int>::max(), option);
    } else if (option == "--size") {
        // 1280x640 splits into 1280 and 640, and each side is held to its own minimum.
        const std::vector<std::string> sides = Text::Split(value, 'x');
        options.Width = NumberIn(sides.front(), 640, kLargestWindowSide, option);
        options.Height = NumberIn(sides.back(), 360, kLargestWindowSide, option);
    } else {
        throw std::invalid_argument("there is no option " + option + "; see --help");
    }
}

} // namespace

void LaunchOptions::Parse(const std::vector<std::string>& arguments) {
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        if (*argument == "--help" || *argument == "-h") {
            WantsHelp = true;
        } else if (!argument->starts_with("--")) {
            Operands.push_back(*argument);
        } else if (argument + 1 == arguments.end()) {
            throw std::invalid_argument(*argument + " needs a value; see --help");
        } else {
            Apply(*this, argument[0], argument[1]);
            // Steps over the value: after "--seed 7" the loop goes on behind the 7, which would
            // otherwise land in Operands.
            ++argument;
        }
    }
}

void LaunchGame(const LaunchOptions& options, std::shared_ptr<server::EmbeddedServer> started) {
    // Stored before any scene loads, since the scenes read their options from here.
    AppState<LaunchOptions>() = options;
    // The title screen is the first view of a run: compiled in the background from here on, it is ready, or nearly,
    // when the first frame makes it.
    ui::PrepareFile(ConnectingStateUI::kViewFile);
    ConnectBackend(options, std::move(started));
    Scenes::Load(SceneNames::Authentication);
}

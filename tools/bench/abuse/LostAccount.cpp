#include "bench/abuse/Attempt.h"
#include "drive/ServerProcess.h"
#include "engine/platform/Files.h"

#include <QProcess>
#include <fmt/format.h>
#include <fstream>

namespace {

/// The title screen's word that nothing was touched.
constexpr std::string_view kRemedy = "has been changed";

/// Plays `script` in the real game on `data`, and gives what it printed.
std::string Play(const std::filesystem::path& data, const std::string& serverUrl, const std::string& script) {
    QStringList arguments{"--data", QString::fromStdString(data.string())};
    if (!serverUrl.empty())
        arguments << "--server" << QString::fromStdString(serverUrl);
    QProcess drive;
    drive.start(QString::fromStdString((Files::AssetRoot() / "../../bin/hexbound-drive").string()), arguments);
    drive.write(QByteArray::fromStdString(script));
    drive.closeWriteChannel();
    drive.waitForFinished(-1);
    return drive.readAllStandardOutput().toStdString();
}

/// The player's holdings, their name among them, once logged in: a new player would have a name of its own.
std::string StateOf(const std::filesystem::path& data, const std::string& serverUrl) {
    return Play(data, serverUrl, "wait 6\nstate\n");
}

/// Loses what ties the folder to its player, starts the game, and puts it back: the title screen must say so, and
/// the old player must come back untouched.
struct Loss {
    std::string What;
    bool IsEmbedded;
    std::function<void(const std::filesystem::path&)> Lose;
    std::function<void(const std::filesystem::path&)> Restore;
};

bool KeepsThePlayer(const Loss& loss, const std::string& serverUrl) {
    const Files::TemporaryFolder data;
    const std::string url = loss.IsEmbedded ? "" : serverUrl;
    const std::string before = StateOf(data.Path(), url);
    loss.Lose(data.Path());
    const std::string told = Play(data.Path(), url, "wait 8\ndump\n");
    loss.Restore(data.Path());
    const std::string after = StateOf(data.Path(), url);
    return before.find("\"name\"") != std::string::npos && told.find(kRemedy) != std::string::npos &&
           told.find("\"scene\":\"Authentication\"") != std::string::npos && before == after;
}

} // namespace

std::vector<Attempt> AttackLostAccount(const Target& target) {
    const auto keyPath = [](const std::filesystem::path& data) { return data / "device-id"; };
    const auto hidden = [](const std::filesystem::path& data) { return data / "device-id.hidden"; };
    const std::vector<Loss> losses{
        {"a missing key", false, [&](const auto& data) { std::filesystem::rename(keyPath(data), hidden(data)); },
         [&](const auto& data) { std::filesystem::rename(hidden(data), keyPath(data)); }},
        {"a replaced key", false,
         [&](const auto& data) {
             std::filesystem::rename(keyPath(data), hidden(data));
             std::ofstream(keyPath(data)) << std::string(64, 'k');
         },
         [&](const auto& data) { std::filesystem::rename(hidden(data), keyPath(data)); }},
        {"a save of zero bytes", true,
         [&](const auto& data) {
             std::filesystem::rename(data / "save.sqlite", data / "save.hidden");
             std::ofstream(data / "save.sqlite");
         },
         [&](const auto& data) { std::filesystem::rename(data / "save.hidden", data / "save.sqlite"); }},
    };
    int kept = 0;
    std::string lost;
    for (const Loss& loss : losses) {
        if (KeepsThePlayer(loss, target.Url))
            ++kept;
        else
            lost += (lost.empty() ? "" : ", ") + loss.What;
    }
    return {{"a missing or replaced account key, or a save of zero bytes",
             kept == std::ssize(losses)
                 ? "3 of 3 told on the title screen, nothing changed, and the old player back once restored"
                 : fmt::format("{} of 3 kept; not: {}", kept, lost),
             kept != std::ssize(losses)}};
}

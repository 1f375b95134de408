/*
 * Runs the driver as a process of its own with a short script, and turns a failed start or a bad
 * exit code into an exception that carries its error output.
 */
#include "bench/PreparedPlayer.h"

#include "engine/platform/Files.h"

#include <QProcess>
#include <stdexcept>

void PlayOnceBefore(const std::filesystem::path& data, const std::string& account) {
    QProcess drive;
    drive.start(QString::fromStdString(Files::AssetRoot() / "../../bin/hexbound-drive"),
                {"--data", QString::fromStdString(data), "--account", QString::fromStdString(account)});
    drive.write("until scene MainMenu\nwait 5\n");
    // Closing the channel tells the driver that no more commands will come.
    drive.closeWriteChannel();
    if (!drive.waitForFinished(-1) || drive.exitCode() != 0)
        throw std::runtime_error("the first run failed: " + drive.readAllStandardError().toStdString());
}

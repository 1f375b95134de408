#include "drive/Relaunch.h"

#include "drive/Driver.h"
#include "drive/Holdings.h"
#include "engine/Engine.h"
#include "engine/platform/Files.h"

#include <QProcess>
#include <fmt/format.h>

namespace {

/// Names the file in which a process leaves its `Relaunch` for the next.
constexpr const char* kHandOverVariable = "HEXBOUND_DRIVE_RELAUNCH";

void QuitAndRelaunch(Driver& driver, const DriveArguments&) {
    Engine::Current().RequestClose();
    driver.Until([] { return Engine::Current().HasQuit(); }, "the game to quit");
    throw Relaunch{DriveHolding::ReadLasting(driver), Time::UtcNow()};
}

const DriveCommand kRelaunch("relaunch", "quit, go on in a new process, and fail if the holdings differ",
                             QuitAndRelaunch);

} // namespace

int Relaunch::RunNextProcess(const std::vector<std::string>& arguments, const std::filesystem::path& dataFolder) const {
    const Files::TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "relaunch.json";
    const nlohmann::json handOver = {
        {"Holdings", Holdings}, {"WallClock", WallClock.time_since_epoch().count()}, {"Line", Line}};
    if (!Files::WriteAtomically(file, handOver.dump()))
        throw DriveFailure("can't write " + file.string());
    qputenv(kHandOverVariable, file.c_str());

    QStringList nextArguments;
    for (const std::string& argument : arguments)
        nextArguments << QString::fromStdString(argument);
    QProcess next;
    next.setProcessChannelMode(QProcess::ForwardedChannels);
    next.setInputChannelMode(QProcess::ForwardedInputChannel);
    next.start(QString::fromStdString(std::filesystem::canonical("/proc/self/exe")),
               nextArguments << "--data" << QString::fromStdString(dataFolder));
    if (!next.waitForFinished(-1) || next.exitStatus() != QProcess::NormalExit)
        throw DriveFailure("the relaunched game crashed");
    return next.exitCode();
}

std::optional<Relaunch> Relaunch::FromParentProcess() {
    const char* file = std::getenv(kHandOverVariable);
    if (!file)
        return std::nullopt;
    const auto handOver = nlohmann::json::parse(Files::Read(file).value());
    return Relaunch{handOver["Holdings"], UtcTime(UtcTime::duration(handOver["WallClock"].get<int64_t>())),
                    handOver["Line"]};
}

void Relaunch::CheckHoldings(Driver& driver) const {
    const nlohmann::json now = DriveHolding::ReadLasting(driver);
    for (const auto& [name, before] : Holdings.items()) {
        if (now[name] != before)
            throw DriveFailure(fmt::format("{} was {} and is now {}", name, before.dump(), now[name].dump()));
    }
}

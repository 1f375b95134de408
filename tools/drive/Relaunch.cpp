/*
 * Carries a script over a restart of the game and checks that the player still holds the same. The
 * command `relaunch` quits the game and throws a Relaunch, which RunNextProcess writes to a file
 * whose path goes to the next process in an environment variable. There, FromParentProcess reads
 * it back and CheckHoldings compares it with what the new login brought.
 */
#include "drive/Relaunch.h"

#include "contract/CurrencyType.h"
#include "contract/JsonText.h"
#include "contract/social/PrivateMail.h"
#include "drive/Driver.h"
#include "drive/Holdings.h"
#include "engine/Engine.h"
#include "engine/platform/Files.h"
#include "session/login/BackendAuthentication.h"

#include <QProcess>
#include <fmt/format.h>

namespace {

/// Names the file in which a process leaves its `Relaunch` for the next.
constexpr const char* kHandOverVariable = "HEXBOUND_DRIVE_RELAUNCH";

/// The server's letters that this run's login brought, by key.
std::map<std::string, std::string> GetLetters() {
    std::map<std::string, std::string> letters;
    for (const auto& [key, text] : Find<BackendAuthentication>()->Info().UserData) {
        if (PrivateMail::IsMailKey(key))
            letters.emplace(key, text);
    }
    return letters;
}

void QuitAndRelaunch(Driver& driver, const DriveArguments&) {
    std::vector<std::string> letters;
    for (const auto& [key, text] : GetLetters())
        letters.push_back(key);
    Engine::Current().RequestClose();
    driver.Until([] { return Engine::Current().HasQuit(); }, "the game to quit");
    // The holdings are read after the game has quit, so a change made while closing is also
    // expected to last.
    throw Relaunch{DriveHolding::ReadLasting(driver), std::move(letters), Time::UtcNow()};
}

/// Adds to `holdings` what a letter that the player had not been told of says that the server paid.
void CountPaidPrize(nlohmann::json& holdings, const std::string& key, const std::string& text) {
    const std::optional<PrivateMail> letter = ParseRecord<PrivateMail>(text);
    if (!letter)
        return;
    const auto currency = static_cast<CurrencyType>(letter->currencyType);
    // Only these two currencies have a holding to add to; a letter about anything else leaves the
    // expectation alone.
    const char* holding = currency == CurrencyType::Soft ? "gold" : currency == CurrencyType::Hard ? "gems" : nullptr;
    if (!holding || !holdings.contains(holding))
        return;
    // With 500 gold before and a new letter paying 100, the next process must find 600.
    holdings[holding] = holdings[holding].get<int>() + letter->rewardAmount;
    fmt::print(stderr, "relaunch: the letter {} (\"{}\") paid {} {}\n", key, letter->title, letter->rewardAmount,
               holding);
}

const DriveCommand kRelaunch("relaunch", "quit, go on in a new process, and fail if the holdings differ",
                             QuitAndRelaunch);

} // namespace

int Relaunch::RunNextProcess(const std::vector<std::string>& arguments, const std::filesystem::path& dataFolder) const {
    // Must live until the next process has ended, since that process reads the file in it; the
    // wait below sees to that.
    const Files::TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "relaunch.json";
    // These keys are read back in FromParentProcess, so change both together. The clock travels as
    // a bare count of ticks, which is right only while both sides use the same duration type.
    const nlohmann::json handOver = {{"Holdings", Holdings},
                                     {"KnownLetters", KnownLetters},
                                     {"WallClock", WallClock.time_since_epoch().count()},
                                     {"Line", Line}};
    if (!Files::WriteAtomically(file, handOver.dump()))
        throw DriveFailure("can't write " + file.string());
    // The child inherits this process's environment, so the variable must be set before the start.
    qputenv(kHandOverVariable, file.c_str());

    QStringList nextArguments;
    for (const std::string& argument : arguments)
        nextArguments << QString::fromStdString(argument);
    QProcess next;
    next.setProcessChannelMode(QProcess::ForwardedChannels);
    next.setInputChannelMode(QProcess::ForwardedInputChannel);
    // Linux's link to the running executable, so the same program is started whatever the working
    // directory.
    next.start(QString::fromStdString(std::filesystem::canonical("/proc/self/exe")),
               nextArguments << "--data" << QString::fromStdString(dataFolder));
    // Waits without a time limit. Only a failed start or a crash throws; an ordinary exit with an
    // error code is passed on to the caller.
    if (!next.waitForFinished(-1) || next.exitStatus() != QProcess::NormalExit)
        throw DriveFailure("the relaunched game crashed");
    return next.exitCode();
}

std::optional<Relaunch> Relaunch::FromParentProcess() {
    const char* file = std::getenv(kHandOverVariable);
    if (!file)
        return std::nullopt;
    const auto handOver = nlohmann::json::parse(Files::Read(file).value());
    return Relaunch{handOver["Holdings"], handOver["KnownLetters"],
                    UtcTime(UtcTime::duration(handOver["WallClock"].get<int64_t>())), handOver["Line"]};
}

void Relaunch::CheckHoldings(Driver& driver) const {
    // Comes first because it waits for the login, whose data GetLetters then reads.
    const nlohmann::json now = DriveHolding::ReadLasting(driver);
    nlohmann::json expected = Holdings;
    for (const auto& [key, text] : GetLetters()) {
        if (std::ranges::find(KnownLetters, key) == KnownLetters.end())
            CountPaidPrize(expected, key, text);
    }
    // Goes by the names held before, so a holding that exists only now is not compared. The first
    // difference ends the check.
    for (const auto& [name, before] : expected.items()) {
        if (now[name] != before)
            throw DriveFailure(fmt::format("{} was {} and is now {}", name, before.dump(), now[name].dump()));
    }
}

/*
 * Keeps a table of named readers for what the player has and offers it to scripts through `state`
 * and `expect`. Each DriveHolding enters itself under its name; ReadAll waits for the login, then
 * calls the readers and gathers their results in one JSON object.
 */
#include "drive/Holdings.h"

#include "drive/Driver.h"
#include "engine/core/Time.h"
#include "session/login/BackendAuthentication.h"
#include "session/player/PlayerData.h"

#include <fmt/format.h>

namespace {

// Made at first use, so holdings in other files can register before this file's own statics are
// built.
auto& Holdings() {
    static std::map<std::string, std::pair<std::function<nlohmann::json()>, DriveHolding::Kind>> holdings;
    return holdings;
}

const DriveHolding kName("name", [] { return Find<PlayerData>()->PlayerName(); });
const DriveHolding kPlayerId("playerId", [] { return Find<BackendAuthentication>()->GetPlayerId(); });

const DriveCommand kState("state", "print the player's holdings as a line of JSON",
                          [](Driver& driver, const DriveArguments&) {
                              fmt::print("{}\n", DriveHolding::ReadAll(driver).dump());
                          });

const DriveCommand kExpect("expect /PATH JSON", "fail unless that part of the holdings has that value",
                           [](Driver& driver, const DriveArguments& arguments) {
                               const nlohmann::json::json_pointer path(WordAt(arguments, 0));
                               const nlohmann::json found = DriveHolding::ReadAll(driver).at(path);
                               // `expect /daily/streak 3` passes if the streak is 3. A string
                               // needs its quotes, as in `expect /name "Hero"`, and they arrive
                               // here because the split into words keeps them; an object or array
                               // must be written without blanks to stay one word.
                               if (found != nlohmann::json::parse(WordAt(arguments, 1)))
                                   throw DriveFailure("it is " + found.dump());
                           });

const DriveCommand kDays("days N", "move the wall clock on (not that of a --server)",
                         [](Driver& driver, const DriveArguments& arguments) {
                             // Fractions work too: 0.5 days shifts the clock by 43,200,000
                             // milliseconds.
                             const std::chrono::duration<double, std::chrono::days::period> days(
                                 NumberAt(arguments, 0));
                             Time::ShiftWallClock(std::chrono::round<std::chrono::milliseconds>(days));
                             driver.Step();
                         });

} // namespace

DriveHolding::DriveHolding(std::string name, std::function<nlohmann::json()> read, Kind kind) {
    Holdings()[std::move(name)] = {std::move(read), kind};
}

nlohmann::json DriveHolding::ReadAll(Driver& driver) {
    driver.Until([] { return Find<BackendAuthentication>() && Find<BackendAuthentication>()->IsOK(); }, "the login");
    nlohmann::json values;
    for (const auto& [name, holding] : Holdings())
        values[name] = holding.first();
    return values;
}

nlohmann::json DriveHolding::ReadLasting(Driver& driver) {
    // Reads everything first and then drops what isn't lasting, so this waits for the login as
    // well.
    nlohmann::json values = ReadAll(driver);
    for (const auto& [name, holding] : Holdings()) {
        if (holding.second != Kind::Lasting)
            values.erase(name);
    }
    return values;
}

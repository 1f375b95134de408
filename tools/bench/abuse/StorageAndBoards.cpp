#include "bench/abuse/Attempt.h"
#include "bench/abuse/HostileClient.h"
#include "contract/BackendFunctions.h"
#include "contract/FunctionRecords.h"
#include "contract/GameStatics.h"
#include "drive/ServerProcess.h"
#include "engine/platform/Files.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <fmt/format.h>

namespace {

using nlohmann::json;

/// On a server of its own that counts this machine as one address, as it would count any other.
Attempt MakeAccounts() {
    const Files::TemporaryFolder folder;
    const ServerProcess server(folder.Path() / "accounts.sqlite", {"--bound-loopback"});
    int made = 0;
    for (int i = 0; i < 40; ++i) {
        try {
            HostileClient account(server.Url());
            ++made;
        } catch (const std::runtime_error&) {
        }
    }
    return {"40 new accounts from one address", fmt::format("{} made, the rest refused", made), made > 20};
}

/// On a server of its own, whose database is then read: what the player wrote is measured as stored.
Attempt FillEvents() {
    const Files::TemporaryFolder folder;
    const std::filesystem::path database = folder.Path() / "events.sqlite";
    const ServerProcess server(database);
    HostileClient player(server.Url());
    const std::string body(60'000, 'x');
    int taken = 0;
    for (int i = 0; i < 200; ++i) {
        const json event{{"EventName", fmt::format("event_{}", i)}, {"Body", body}};
        if (ErrorOf(player.Ask(BackendOperations::WritePlayerEvent, event)) == BackendErrorCode::None)
            ++taken;
    }
    std::int64_t characters = 0;
    bool isLastKept = false;
    {
        QSqlDatabase store = QSqlDatabase::addDatabase("QSQLITE", "abuse-events");
        store.setDatabaseName(QString::fromStdString(database.string()));
        QSqlQuery query(store.open() ? store : QSqlDatabase());
        if (query.exec("SELECT SUM(LENGTH(body)), SUM(name = 'event_199') FROM player_events") && query.next()) {
            characters = query.value(0).toLongLong();
            isLastKept = query.value(1).toInt() == 1;
        }
    }
    QSqlDatabase::removeDatabase("abuse-events");
    return {"200 player events of 60 KB, each of a new name",
            fmt::format("{} taken, {} characters stored, the newest {}", taken, characters,
                        isLastKept ? "kept and the oldest gone" : "lost"),
            characters > 1'100'000 || characters == 0};
}

Attempt RaiseRating(const Target& target) {
    HostileClient player(target.Url);
    const MatchData match{4};
    int wins = 0;
    for (int i = 0; i < 40; ++i) {
        player.Must(BackendFunctions::RankedBotMatchBegin, {{"botElo", 3000}, {"botName", "Pip"}, {"gameMode", 5}});
        const json end{{"botElo", 3000}, {"matchData", match}, {"result", 1}, {"gameMode", 5}};
        wins += player.Must(BackendFunctions::RankedBotMatchEnd, end).value("success", false);
    }
    const int rating = player.ReadStatistic(GameStatics::KEY_ELO_SCORE);
    return {"40 bot matches begun and won within seconds", fmt::format("{} counted, rating {}", wins, rating),
            wins > 0};
}

Attempt ClimbTower(const Target& target) {
    HostileClient player(target.Url);
    for (int i = 0; i < 200; ++i) {
        player.Ask(BackendFunctions::IncrementTower);
        player.Ask(BackendFunctions::AddTowerKills, {{"kills", 100}});
    }
    const int reached = player.Must(BackendFunctions::FinishTowerRun)["floor"];
    const int kills = player.ReadStatistic(GameStatics::KEY_TOWER_ENEMY_KILLS_WEEKLY);
    const int monthly = player.ReadStatistic(GameStatics::KEY_TOWER_RECORD_MONTHLY);
    return {"200 tower floors and kills reported at once",
            fmt::format("the run ended on floor {}, monthly board {}, {} kills", reached, monthly, kills),
            reached > 2 || kills > 100};
}

Attempt WriteStatistics(const Target& target) {
    HostileClient player(target.Url);
    int raised = 0;
    for (const char* name : {GameStatics::KEY_EXPERIENCE, GameStatics::KEY_TOWER_RECORD,
                             GameStatics::KEY_DAILY_QUEST_POINTS, GameStatics::KEY_ELO_SCORE}) {
        player.Ask(BackendFunctions::StatisticsUpdate, {{"key", name}, {"value", "2000000000"}});
        raised += player.ReadStatistic(name) > 1'000'000;
    }
    return {"statistics of 2,000,000,000", fmt::format("{} of 4 stored", raised), raised > 0};
}

} // namespace

std::vector<Attempt> AttackStorage() {
    return {MakeAccounts(), FillEvents()};
}

std::vector<Attempt> AttackSharedBoards(const Target& target) {
    return {RaiseRating(target), ClimbTower(target), WriteStatistics(target)};
}

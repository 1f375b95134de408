/*
 * Brings a database's schema up to date by running the scripts that its migrations table does not
 * list yet. The table is first checked for steps that this program does not know, then each
 * missing step is recorded and run in order. One transaction spans it all, so a failure leaves
 * neither tables nor records behind.
 */
#include "server/store/Migrations.h"

#include <algorithm>

namespace server {
namespace {

// Many players may have a NULL name_key, since UNIQUE does not count NULLs as equal. A player
// holds at most one row of each item_id, and a balance below zero fails the statement.
constexpr const char* kCoreTables = R"(
    CREATE TABLE players (
        id TEXT PRIMARY KEY, display_name TEXT, name_key TEXT UNIQUE, avatar_url TEXT NOT NULL DEFAULT '',
        is_new BIGINT NOT NULL DEFAULT 1, created BIGINT NOT NULL, last_login BIGINT NOT NULL DEFAULT 0);
    CREATE TABLE credentials (
        kind TEXT NOT NULL, secret_hash TEXT NOT NULL, player_id TEXT NOT NULL REFERENCES players,
        PRIMARY KEY (kind, secret_hash));
    CREATE INDEX credentials_by_player ON credentials (player_id);
    CREATE TABLE sessions (
        player_id TEXT PRIMARY KEY REFERENCES players, ticket_hash TEXT NOT NULL UNIQUE, device TEXT NOT NULL);
    CREATE TABLE answers (
        player_id TEXT NOT NULL REFERENCES players, request_id TEXT NOT NULL, device TEXT NOT NULL,
        serial BIGINT NOT NULL, result TEXT NOT NULL, PRIMARY KEY (player_id, request_id));
    CREATE INDEX answers_by_age ON answers (player_id, device, serial);
    CREATE TABLE records (
        owner_id TEXT NOT NULL, store TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL,
        PRIMARY KEY (owner_id, store, key));
    CREATE TABLE statistics (
        player_id TEXT NOT NULL REFERENCES players, name TEXT NOT NULL, value BIGINT NOT NULL, updated BIGINT NOT NULL,
        PRIMARY KEY (player_id, name));
    CREATE INDEX statistics_by_rank ON statistics (name, value DESC, updated);
    CREATE TABLE currencies (
        player_id TEXT NOT NULL REFERENCES players, code TEXT NOT NULL, balance BIGINT NOT NULL CHECK (balance >= 0),
        recharged BIGINT NOT NULL, PRIMARY KEY (player_id, code));
    CREATE TABLE items (
        player_id TEXT NOT NULL REFERENCES players, instance_id TEXT NOT NULL, item_id TEXT NOT NULL,
        item_class TEXT NOT NULL, custom_data TEXT NOT NULL, serial BIGINT NOT NULL,
        PRIMARY KEY (player_id, instance_id), UNIQUE (player_id, item_id));
)";

void RefuseNewerSchema(Database& database, const std::vector<Migration>& known) {
    for (const Row& applied : database.Query("SELECT topic, number FROM migrations")) {
        // Topic and number must both match: a recorded ("core", 2) is refused while only ("core",
        // 1) is known. A new database has no rows and passes.
        const bool isKnown = std::ranges::any_of(known, [&](const Migration& migration) {
            return migration.Topic == applied[0].Text() && migration.Number == applied[1].Int();
        });
        if (!isKnown) {
            throw StorageError(StorageError::Kind::Unavailable,
                               "The save was written by a newer version of the game. It has been left as it is.");
        }
    }
}

} // namespace

void Migrate(Database& database, const std::vector<Migration>& topicMigrations) {
    // The core step goes first so that the topics' scripts can refer to its tables, such as
    // players.
    std::vector<Migration> migrations = {{"core", 1, kCoreTables}};
    migrations.insert(migrations.end(), topicMigrations.begin(), topicMigrations.end());

    // Servers that start together take turns; the lock comes first so that the second sees the first one's work.
    if (database.IsShared()) {
        database.ExecuteScript("SELECT pg_advisory_lock(1)");
    }
    Transaction transaction(database);
    database.ExecuteScript("CREATE TABLE IF NOT EXISTS migrations (topic TEXT, number BIGINT, UNIQUE (topic, number))");
    RefuseNewerSchema(database, migrations);
    for (const auto& [topic, number, script, isSharedOnly] : migrations) {
        // A skipped step is not recorded, yet it stays among the known ones.
        if (isSharedOnly && !database.IsShared()) {
            continue;
        }
        // The insert is also the test: it changes 1 row the first time, so the script runs, and 0
        // when the step is already recorded.
        if (database.Execute("INSERT INTO migrations VALUES (?, ?) ON CONFLICT DO NOTHING", topic, number) > 0) {
            database.ExecuteScript(script);
        }
    }
    transaction.Commit();
    // The lock belongs to the session, not to the transaction, so it must be given up by hand.
    // That comes after the commit, so that the next server to get it finds the steps recorded.
    if (database.IsShared()) {
        database.ExecuteScript("SELECT pg_advisory_unlock(1)");
    }
}

} // namespace server

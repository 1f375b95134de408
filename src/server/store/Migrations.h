#pragma once

#include "server/store/Database.h"

namespace server {

/// One numbered step of a topic's schema. A step that has been released is never edited: add the next one.
struct Migration {
    std::string Topic;
    int Number = 0;
    std::string Script;
    /// For what servers that share a database need alone: a database of one server is left without it.
    bool IsSharedOnly = false;
};

/// Brings the core tables and then the topics' tables up to date, all in one transaction.
/// Throws StorageError, changing nothing, when a newer version of the game has written the database.
void Migrate(Database& database, const std::vector<Migration>& topicMigrations);

} // namespace server

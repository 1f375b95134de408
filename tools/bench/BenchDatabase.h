#pragma once

#include "drive/ThrowawayPostgres.h"
#include "engine/platform/Files.h"

#include <optional>
#include <vector>

/// Where a benchmark's servers keep their players: a SQLite file of its own when nothing is named, a PostgreSQL
/// cluster of its own for "postgres", or else the database named. What it started goes with it.
class BenchDatabase {
public:
    explicit BenchDatabase(const std::string& choice);

    const std::string& Address() const { return m_Address; }
    bool IsPostgres() const;
    /// The processes of the PostgreSQL that it started, its connections' among them; none otherwise.
    std::vector<long> Processes() const;

private:
    Files::TemporaryFolder m_Folder;
    std::optional<ThrowawayPostgres> m_Postgres;
    std::string m_Address;
};

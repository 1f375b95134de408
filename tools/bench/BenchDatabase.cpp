#include "bench/BenchDatabase.h"

BenchDatabase::BenchDatabase(const std::string& choice) {
    if (choice == "postgres") {
        m_Address = m_Postgres.emplace().Url();
    } else {
        m_Address = choice.empty() ? (m_Folder.Path() / "bench.sqlite").string() : choice;
    }
}

bool BenchDatabase::IsPostgres() const {
    return m_Address.starts_with("postgres");
}

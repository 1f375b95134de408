#include "bench/BenchDatabase.h"

#include "bench/ProcessCpu.h"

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

std::vector<long> BenchDatabase::Processes() const {
    const long main = m_Postgres ? m_Postgres->ProcessId() : 0;
    if (main == 0)
        return {};
    std::vector<long> processes = ChildProcesses(main);
    processes.push_back(main);
    return processes;
}

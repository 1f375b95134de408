#include "bench/Benchmark.h"
#include "skills/SkillCatalog.h"
#include "skills/export/JSONWriterSkills.h"

#include <filesystem>
#include <nlohmann/json.hpp>

namespace {

const Benchmark kSkillTable("skill-table [--file FILE]", [](const BenchOptions& options) {
    const std::filesystem::path file = options.Text("file", JSONWriterSkills::kDefaultPath);
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    JSONWriterSkills::Write(SkillCatalog::Instance().All(), file);
    return nlohmann::ordered_json{{"skills", SkillCatalog::Instance().All().size()}, {"file", file.string()}};
});

} // namespace

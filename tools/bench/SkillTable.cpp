#include "bench/Benchmark.h"
#include "skills/SkillCatalog.h"
#include "skills/export/JSONWriterSkills.h"

#include <nlohmann/json.hpp>

namespace {

const Benchmark kSkillTable("skill-table [--file FILE]", [](const BenchOptions& options) {
    const std::string file = options.Text("file", JSONWriterSkills::kDefaultPath);
    JSONWriterSkills::Write(SkillCatalog::Instance().All(), file);
    return nlohmann::ordered_json{{"skills", SkillCatalog::Instance().All().size()}, {"file", file}};
});

} // namespace

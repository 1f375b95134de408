#include "bench/Benchmark.h"

#include "engine/text/Text.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace {

auto& Registered() {
    static std::map<std::string, const Benchmark*> benchmarks;
    return benchmarks;
}

} // namespace

BenchOptions::BenchOptions(const std::vector<std::string>& arguments) {
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (!arguments[i].starts_with("--"))
            throw std::invalid_argument("options are pairs like --count 10 or switches like --postgres, which " +
                                        arguments[i] + " is not");
        const bool isSwitch = i + 1 == arguments.size() || arguments[i + 1].starts_with("--");
        const std::string name = arguments[i].substr(2);
        m_Values[name] = isSwitch ? "" : arguments[++i];
    }
}

int BenchOptions::Int(const std::string& name, int fallback) const {
    if (const auto number = ::Text::ParseInt(Text(name, std::to_string(fallback))))
        return *number;
    throw std::invalid_argument("--" + name + " takes a whole number");
}

bool BenchOptions::Has(const std::string& name) const {
    return m_Values.contains(name);
}

std::string BenchOptions::Text(const std::string& name, const std::string& fallback) const {
    const auto found = m_Values.find(name);
    return found == m_Values.end() ? fallback : found->second;
}

Benchmark::Benchmark(std::string usage, Function run) : Usage(std::move(usage)), Run(std::move(run)) {
    Registered()[::Text::Split(Usage, ' ').front()] = this;
}

const std::map<std::string, const Benchmark*>& Benchmark::All() {
    return Registered();
}

double Percentile(std::vector<double> samples, double share) {
    if (samples.empty())
        return 0;
    std::ranges::sort(samples);
    return samples[std::min(samples.size() - 1, static_cast<size_t>(share * static_cast<double>(samples.size())))];
}

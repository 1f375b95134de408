#pragma once

#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

/// The `--name value` pairs and `--name` switches after a benchmark's name.
class BenchOptions {
public:
    explicit BenchOptions(const std::vector<std::string>& arguments);

    int Int(const std::string& name, int fallback) const;
    std::string Text(const std::string& name, const std::string& fallback = {}) const;
    bool Has(const std::string& name) const;

private:
    std::map<std::string, std::string> m_Values;
};

/// Declared at namespace scope to add a benchmark. `usage` starts with its name; `run` gives the figures to print.
struct Benchmark {
    using Function = std::function<nlohmann::ordered_json(const BenchOptions&)>;

    Benchmark(std::string usage, Function run);

    static const std::map<std::string, const Benchmark*>& All();

    std::string Usage;
    Function Run;
};

/// The value below which `share` of the samples lie; 0 for none.
double Percentile(std::vector<double> samples, double share);

/*
 * Runs the benchmark named by the first argument and prints its figures as one line of JSON, with
 * errors kept to standard error.
 */
#include "bench/Benchmark.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

int main(int argc, char** argv) try {
    const std::string name = argc > 1 ? argv[1] : "";
    if (const auto found = Benchmark::All().find(name); found != Benchmark::All().end()) {
        // A name was found, so there are at least two arguments and argv + 2 is within range.
        fmt::print("{}\n", found->second->Run(BenchOptions({argv + 2, argv + argc})).dump());
        return 0;
    }
    fmt::print(
        "Usage: hexbound-bench NAME [OPTIONS]\nRuns a benchmark and prints its figures as one line of JSON.\n\n");
    for (const auto& [key, benchmark] : Benchmark::All())
        fmt::print("  {}\n", benchmark->Usage);
    // Asking for help succeeds; a missing or unknown name prints the same text but fails.
    return name == "--help" ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "hexbound-bench: {}\n", error.what());
    return 1;
}

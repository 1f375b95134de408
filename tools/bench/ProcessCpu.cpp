/*
 * Measures processor time, for this process through getrusage and for others and the whole machine
 * through the text files under /proc. Those files are split into words and picked apart by
 * position, and their clock ticks are turned into seconds. The figures are running totals, so a
 * caller takes the difference of two readings.
 */
#include "bench/ProcessCpu.h"

#include "engine/platform/Files.h"

#include <charconv>
#include <filesystem>
#include <iterator>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace {

std::vector<std::string> Words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

/// The fields of /proc/PID/stat after the command's name, which is in parentheses and may hold spaces.
std::vector<std::string> ReadStat(long process) {
    const std::string line = Files::Read("/proc/" + std::to_string(process) + "/stat").value_or("");
    // The last parenthesis is searched for, since the name may itself contain one.
    const size_t nameEnd = line.rfind(')');
    return nameEnd == std::string::npos ? std::vector<std::string>() : Words(line.substr(nameEnd + 1));
}

std::int64_t ReadNumber(const std::string& text) {
    std::int64_t number = 0;
    // Text that does not begin with a number leaves the 0 as it is.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

double TicksToSeconds(const std::string& ticks) {
    // At 100 ticks a second, 250 ticks are 2.5 seconds.
    return static_cast<double>(ReadNumber(ticks)) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

} // namespace

double OwnCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](timeval time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double ProcessCpuSeconds(long process) {
    // Counted from the state, the first field after the name.
    constexpr size_t kUserTime = 11, kSystemTime = 12;
    const std::vector<std::string> fields = ReadStat(process);
    // A process that has gone gives no fields, hence the check before indexing.
    return fields.size() > kSystemTime ? TicksToSeconds(fields[kUserTime]) + TicksToSeconds(fields[kSystemTime]) : 0;
}

std::vector<long> ChildProcesses(long parent) {
    constexpr size_t kParent = 1;
    std::vector<long> children;
    std::error_code error;
    // With an error code passed in, a directory that cannot be opened gives an empty list and no
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        // Only names made of digits alone are processes.
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const auto process = ReadNumber(name);
        const std::vector<std::string> fields = ReadStat(process);
        if (fields.size() > kParent && ReadNumber(fields[kParent]) == parent)
            children.push_back(process);
    }
    return children;
}

double MachineBusySeconds() {
    // The first line sums every core: its name, then user, nice, system, idle, iowait, irq, softirq and steal.
    constexpr size_t kIdle = 4, kIoWait = 5, kSteal = 8;
    const std::string stat = Files::Read("/proc/stat").value_or("");
    const std::vector<std::string> fields = Words(stat.substr(0, stat.find('\n')));
    double busy = 0;
    // Starts after the name and stops at steal, because the guest times that may follow are
    // already part of user and nice and would count twice.
    for (size_t i = 1; i < fields.size() && i <= kSteal; ++i) {
        if (i != kIdle && i != kIoWait)
            busy += TicksToSeconds(fields[i]);
    }
    return busy;
}

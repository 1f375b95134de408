/*
 * Passes a line to the current recorder, the kept errors and standard error, as each applies,
 * under one lock. Recorders form a chain: the newest alone receives lines, and its destructor puts
 * the outer one back, so they must be destroyed in reverse order of creation.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace {

// Once this many are kept, further errors are not added until TakeErrors empties the list.
constexpr size_t kMaxKeptErrors = 100;

std::mutex g_Mutex;
std::vector<std::string> g_Errors;
Log::Recorder* g_Recorder = nullptr;
std::atomic<bool> g_IsOff = false;

} // namespace

void Log::Write(Level level, std::string_view message) {
    // Read once, at the first write, so setting the variable later changes nothing.
    static const bool isVerbose = std::getenv("HEXBOUND_LOG") != nullptr;
    const bool isError = level == Level::Error;
    if (!isError && !isVerbose && !g_Recorder)
        return;

    // Indexed by Level, so the order must match the enum's.
    constexpr std::string_view prefixes[] = {"", "warning: ", "error: "};
    const std::scoped_lock lock(g_Mutex);
    if (g_Recorder)
        g_Recorder->m_Lines.emplace_back(message);
    if (isError && g_Errors.size() < kMaxKeptErrors)
        g_Errors.emplace_back(message);
    if (isVerbose || (isError && !g_IsOff))
        fmt::print(stderr, "{}{}\n", prefixes[static_cast<int>(level)], message);
}

void Log::SwitchOff() {
    g_IsOff = true;
}

std::vector<std::string> Log::TakeErrors() {
    const std::scoped_lock lock(g_Mutex);
    return std::exchange(g_Errors, {});
}

Log::Recorder::Recorder() {
    const std::scoped_lock lock(g_Mutex);
    m_Outer = std::exchange(g_Recorder, this);
}

Log::Recorder::~Recorder() {
    const std::scoped_lock lock(g_Mutex);
    g_Recorder = m_Outer;
}

std::vector<std::string> Log::Recorder::Lines() const {
    const std::scoped_lock lock(g_Mutex);
    return m_Lines;
}

void Log::Escaped(std::string_view where, const std::exception& exception) {
    Error("{} (in {})", exception.what(), where);
}

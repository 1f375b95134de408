#pragma once

#include <exception>
#include <fmt/format.h>
#include <string>
#include <string_view>
#include <vector>

/// Diagnostics on standard error. An error means a fault in the game, and fails whichever test is running.
namespace Log {

enum class Level { Info, Warning, Error };

/// Only errors are printed, unless the environment variable HEXBOUND_LOG is set.
void Write(Level level, std::string_view message);

/// The game switches its logging off as it starts: nothing is printed from then on, errors included, while lines are
/// still recorded and errors still kept. HEXBOUND_LOG still prints every line, for whoever sets it.
void SwitchOff();

/// Hands over the errors written since the last call.
std::vector<std::string> TakeErrors();

/// Keeps every line written on any level while it exists, printed or not; for checking what the game reports.
class Recorder {
public:
    Recorder();
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    std::vector<std::string> Lines() const;

private:
    friend void Write(Level level, std::string_view message);

    std::vector<std::string> m_Lines;
    Recorder* m_Outer;
};

template <typename... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

/// For bad input or a refusal that the game expects and survives.
template <typename... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

void Escaped(std::string_view where, const std::exception& exception);

/// Runs game code, turning an exception into an error so that the rest of the frame goes on.
template <typename Function>
void Guarded(std::string_view where, Function&& function) {
    try {
        function();
    } catch (const std::exception& exception) {
        Escaped(where, exception);
    }
}

} // namespace Log

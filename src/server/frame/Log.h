#pragma once

#include <string_view>

namespace server {

// One line each on standard error. Never pass a call's arguments or ticket: they hold secrets.
void LogInfo(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);

} // namespace server

/*
 * Writes messages to standard error, each with the UTC time and its level, through one shared
 * helper.
 */
#include "server/frame/Log.h"

#include <QDateTime>
#include <cstdio>
#include <fmt/format.h>

namespace server {
namespace {

void Write(std::string_view level, std::string_view message) {
    const std::string time = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString();
    // The line is put together first and written in one call, so that its parts stay together.
    std::fputs(fmt::format("{} server {}: {}\n", time, level, message).c_str(), stderr);
}

} // namespace

void LogInfo(std::string_view message) {
    Write("info", message);
}

void LogWarning(std::string_view message) {
    Write("warning", message);
}

void LogError(std::string_view message) {
    Write("error", message);
}

} // namespace server

#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

// Records (see JsonRecord.h) that are stored or sent as text. For .cpp files only.

/// Nothing for text that is not such a record.
template <typename Record>
std::optional<Record> ParseRecord(std::string_view text) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    try {
        return json.is_object() ? std::optional(json.get<Record>()) : std::nullopt;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

template <typename Record>
std::string FormatRecord(const Record& record) {
    return nlohmann::json(record).dump();
}

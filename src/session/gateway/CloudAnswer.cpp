/*
 * Wraps a server function's JSON behind a shared pointer, so copies of an answer share one result,
 * and reads it by key without throwing on a missing one.
 */
#include "session/gateway/CloudAnswer.h"

#include "engine/text/Text.h"

#include "contract/BackendFunctions.h"

#include <nlohmann/json.hpp>

// Holds a JSON null rather than no JSON, so every lookup can dereference the pointer and simply
// finds nothing.
CloudAnswer::CloudAnswer() : CloudAnswer(nlohmann::json()) {}

CloudAnswer::CloudAnswer(nlohmann::json result) : m_Result(std::make_shared<nlohmann::json>(std::move(result))) {}

bool CloudAnswer::HasResult() const {
    return m_Result->is_object();
}

bool CloudAnswer::IsInvalidSessionTicketResponse() const {
    return GetBool(BackendFunctions::InvalidSessionTicketKey).has_value();
}

std::optional<bool> CloudAnswer::GetBool(std::string_view key) const {
    const auto value = m_Result->find(key);
    return value != m_Result->end() && value->is_boolean() ? std::optional(value->get<bool>()) : std::nullopt;
}

std::optional<int> CloudAnswer::GetIntText(std::string_view key) const {
    const auto value = m_Result->find(key);
    if (value == m_Result->end())
        return std::nullopt;
    // A text is taken bare because `dump` would keep its quotes; the number 12 dumps as 12.
    return Text::ParseInt(value->is_string() ? value->get<std::string>() : value->dump());
}

std::optional<int> CloudAnswer::GetInt(std::string_view key) const {
    const auto value = m_Result->find(key);
    // Stricter than `GetIntText`: 12 is read, but 12.0 and "12" give nothing.
    return value != m_Result->end() && value->is_number_integer() ? std::optional(value->get<int>()) : std::nullopt;
}

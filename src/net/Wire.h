#pragma once

#include "contract/BackendError.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace net {

inline constexpr const char* kBackendService = "backend";
inline constexpr size_t kMaxRequestBytes = 256 * 1024;

/// One backend call. Sent again under the same id, it gets the first answer and changes nothing twice.
struct Request {
    std::string Id;
    std::string Function;
    /// Members travel in the order in which they were written.
    nlohmann::ordered_json Arguments = nlohmann::ordered_json::object();
    std::string SessionTicket;
};

/// The function's result, or why there is none.
struct Answer {
    std::string Id;
    nlohmann::json Result;
    std::optional<BackendError> Error;
};

/// Parses JSON from an untrusted source; nothing when it is malformed or nested deeply enough to threaten the stack.
std::optional<nlohmann::json> ParseUntrusted(std::string_view text);
/// Writes JSON, replacing bytes that are not UTF-8 rather than throwing.
std::string Serialize(const nlohmann::json& json);

std::string Encode(const Request& request);
std::string Encode(const Answer& answer);
std::optional<Request> DecodeRequest(std::string_view message);
std::optional<Answer> DecodeAnswer(std::string_view message);

} // namespace net

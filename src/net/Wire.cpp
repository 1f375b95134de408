/*
 * Turns requests and answers into one-line JSON text and back. Both decoders go through Parse,
 * which refuses deep nesting before it parses and reports malformed text as an empty optional
 * rather than an exception; they then check the fields they need. Requests use ordered_json so
 * that arguments keep the order of their keys, while answers use plain json, which sorts them.
 */
#include "net/Wire.h"

namespace net {
namespace {

using Json = nlohmann::json;

constexpr int kMaxDepth = 32;
constexpr size_t kMaxFieldBytes = 128;

// Counts brackets without parsing: 32 open levels pass, and the 33rd ends the loop and refuses the
// text. Brackets within strings do not count, and an escaped quote does not end a string, so
// ["\"["] has a depth of 1. Mismatched brackets are left for the parser to reject.
bool IsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size() && depth <= kMaxDepth; ++i) {
        const char c = text[i];
        if (inString && c == '\\') {
            ++i;
        } else if (c == '"') {
            inString = !inString;
        } else if (!inString) {
            depth += (c == '{' || c == '[') - (c == '}' || c == ']');
        }
    }
    return depth > kMaxDepth;
}

/// Ids, names and tickets are short and printable, which makes them safe to store and to log.
template <typename AnyJson>
std::optional<std::string> ReadToken(const AnyJson& message, const char* key) {
    const auto field = message.find(key);
    if (field == message.end() || !field->is_string()) {
        return std::nullopt;
    }
    const auto& token = field->template get_ref<const std::string&>();
    // Leaves out spaces, control characters and bytes beyond ASCII. An empty token passes, so a
    // caller that needs content must check for it.
    const bool printable = std::ranges::all_of(token, [](char c) { return c > ' ' && c <= '~'; });
    return printable && token.size() <= kMaxFieldBytes ? std::optional(token) : std::nullopt;
}

std::optional<BackendError> ReadError(const Json& error) {
    const auto code = error.find("code");
    const auto message = error.find("message");
    if (code == error.end() || !code->is_number_integer() || message == error.end() || !message->is_string()) {
        return std::nullopt;
    }
    return BackendError{static_cast<BackendErrorCode>(code->get<int>()), message->get<std::string>()};
}

template <typename AnyJson>
std::optional<AnyJson> Parse(std::string_view text) {
    if (IsTooDeep(text)) {
        return std::nullopt;
    }
    // No callback and no exceptions: a failure yields a discarded value instead.
    AnyJson json = AnyJson::parse(text, nullptr, false);
    return json.is_discarded() ? std::nullopt : std::optional<AnyJson>(std::in_place, std::move(json));
}

} // namespace

std::optional<Json> ParseUntrusted(std::string_view text) {
    return Parse<Json>(text);
}

std::string Serialize(const Json& json) {
    // Invalid UTF-8 is replaced, as dump would otherwise throw on it.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string Encode(const Request& request) {
    const nlohmann::ordered_json message = {{"id", request.Id},
                                            {"function", request.Function},
                                            {"arguments", request.Arguments},
                                            {"sessionTicket", request.SessionTicket}};
    return message.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string Encode(const Answer& answer) {
    if (answer.Error) {
        const Json error = {{"code", static_cast<int>(answer.Error->Error)}, {"message", answer.Error->ErrorMessage}};
        return Serialize({{"id", answer.Id}, {"error", error}});
    }
    return Serialize({{"id", answer.Id}, {"result", answer.Result}});
}

std::optional<Request> DecodeRequest(std::string_view message) {
    std::optional<nlohmann::ordered_json> json = Parse<nlohmann::ordered_json>(message);
    if (!json || !json->is_object()) {
        return std::nullopt;
    }
    const auto id = ReadToken(*json, "id");
    const auto function = ReadToken(*json, "function");
    // A missing key is inserted as null, which the is_object check below refuses.
    nlohmann::ordered_json& arguments = (*json)["arguments"];
    if (!id || id->empty() || !function || !arguments.is_object()) {
        return std::nullopt;
    }
    // A missing or malformed ticket counts as none, and the request still decodes.
    return Request{*id, *function, std::move(arguments), ReadToken(*json, "sessionTicket").value_or("")};
}

std::optional<Answer> DecodeAnswer(std::string_view message) {
    std::optional<Json> json = ParseUntrusted(message);
    const auto id = json && json->is_object() ? ReadToken(*json, "id") : std::nullopt;
    // An empty id is let through, because BackendClient::Accept gives such an answer to its oldest
    // call.
    if (!id) {
        return std::nullopt;
    }
    // A result of null still counts as a result, and a result wins over an error.
    if (json->contains("result")) {
        return Answer{*id, std::move((*json)["result"]), std::nullopt};
    }
    const auto error = ReadError((*json)["error"]);
    return error ? std::optional(Answer{*id, {}, error}) : std::nullopt;
}

} // namespace net

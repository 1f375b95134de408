#pragma once

#include "contract/BackendError.h"
#include "engine/core/Callback.h"
#include "engine/core/Log.h"

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

/// What a server function returned. A call that the server refused for good gets one too, without a result, so that
/// its caller is never left waiting.
class CloudAnswer {
public:
    CloudAnswer();
    explicit CloudAnswer(nlohmann::json result);

    /// Whether the function returned an object.
    bool HasResult() const;
    const nlohmann::json& Result() const { return *m_Result; }

    /// Whether the answer refuses the caller's session: "validSessionTicket" holds a boolean, whichever it is.
    bool IsInvalidSessionTicketResponse() const;
    /// Whether "success" holds the boolean true.
    bool IsSuccess() const { return GetBool("success").value_or(false); }
    /// Nothing when the key is absent or holds another kind of value.
    std::optional<bool> GetBool(std::string_view key) const;
    std::optional<int> GetInt(std::string_view key) const;
    /// The value's text read as a decimal integer, whether it came as a number or as a text: 12 and "12" alike.
    std::optional<int> GetIntText(std::string_view key) const;

    /// The result as a record (see contract/JsonRecord.h); nothing when there is none or it does not fit.
    template <typename Record>
    std::optional<Record> As() const {
        try {
            Record record;
            from_json(Result(), record);
            return HasResult() ? std::optional(std::move(record)) : std::nullopt;
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }

private:
    std::shared_ptr<const nlohmann::json> m_Result;
};

using AnswerCallback = Callback<const CloudAnswer&>;
using ErrorCallback = Callback<const BackendError&>;

/// The answer to a write of a record: logs `saved` when the server took it, and the warning `failed` when it did not.
template <typename Owner>
AnswerCallback LogWrite(Owner* owner, std::string saved, std::string failed) {
    return {owner, [saved = std::move(saved), failed = std::move(failed)](const CloudAnswer& answer) {
                if (answer.IsSuccess())
                    Log::Write(Log::Level::Info, saved);
                else
                    Log::Write(Log::Level::Warning, failed);
            }};
}

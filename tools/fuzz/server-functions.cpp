/*
 * Calls the backend's functions by name with made-up arguments and aborts when one ends in an
 * internal error. The one Target lives for the whole process, so what earlier inputs did to its
 * backend stays. Run refills the player's currencies and logs in, then makes a few calls; Call
 * learns from a refusal which argument is wanted and has Fill put it in.
 */
#include "net/Secrets.h"
#include "server/frame/Backend.h"
#include "server/player/Accounts.h"

#include <QRegularExpression>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>

namespace {

using server::Json;

constexpr int kCallsPerInput = 3;
// Not a limit on what a call may hold: it only bounds the tries, at 3 * 8 = 24 for one call.
constexpr int kMostArguments = 8;

/// A server with one rich player, who is logged in afresh for each input.
class Target {
public:
    Target() {
        for (const auto& endpoint : m_Backend.GetWorld().Defined.Endpoints)
            m_Functions.push_back(endpoint.first);
    }

    void Run(FuzzedDataProvider& input) {
        m_Backend.Transact([this](server::Context& context) {
            server::Accounts accounts(context);
            // The device id stays the same, so after the first input this finds the player again.
            const server::Player player = accounts.FindOrCreate(server::Credential::Device, m_DeviceId);
            for (const auto& currency : player.Currencies().GetAll())
                player.Currencies().Set(currency.first, 1'000'000);
            m_Login = accounts.StartSession(player, m_DeviceId);
        });
        for (int call = 0; call < kCallsPerInput && input.remaining_bytes() > 0; ++call)
            Call(Pick(input, m_Functions), input);
    }

private:
    template <typename List>
    static typename List::value_type Pick(FuzzedDataProvider& input, const List& list) {
        return list[input.ConsumeIntegralInRange<size_t>(0, list.size() - 1)];
    }

    // Cases 8 to 10 are only drawn at depths 0 and 1. The record of case 9 makes its values at
    // depth 2, so they do not nest further.
    Json MakeValue(FuzzedDataProvider& input, int depth = 0) {
        switch (input.ConsumeIntegralInRange(0, depth < 2 ? 10 : 7)) {
        case 0:
            return input.ConsumeBool();
        case 1:
            return input.ConsumeIntegralInRange(-1, 20);
        case 2:
            return input.PickValueInArray({server::kMinInt, server::kMaxInt, server::kMaxInt - 1, 1 << 16});
        case 3:
            return std::to_string(input.ConsumeIntegral<int>());
        case 4:
            return input.PickValueInArray({"SC", "HC", "EN", "Experience", "equipment", "Adventure", "Tower"});
        case 5:
            return input.ConsumeRandomLengthString(32);
        case 6:
            return m_Login.BackendId;
        case 7:
            return Pick(input, m_Backend.GetWorld().Defined.Catalog).ItemId;
        case 8:
            return Json::array({MakeValue(input, depth + 1), MakeValue(input, depth + 1)});
        case 9:
            return {{"Data", Json::array({{{"Id", MakeValue(input, 2)}, {"Value", MakeValue(input, 2)}}})}};
        default:
            return net::ParseUntrusted(input.ConsumeRandomLengthString(128)).value_or(Json());
        }
    }

    /// A refusal names the argument that it wants, so a call is repeated with that one filled in.
    void Call(const std::string& function, FuzzedDataProvider& input) {
        static const QRegularExpression wanted("^'(\\w+)' must be");
        net::Request request{{}, function, Json::object(), m_Login.SessionTicket};
        for (int attempt = 0; attempt < 3 * kMostArguments; ++attempt) {
            // Counted on across inputs, so no id is used twice in the process.
            request.Id = std::to_string(++m_LastRequestId);
            // An answer that can't be decoded makes value() throw, which ends the run too.
            const auto error = net::DecodeAnswer(m_Backend.Handle(std::vector{net::Encode(request)})[0]).value().Error;
            if (error && error->Error == BackendErrorCode::InternalError)
                std::abort();
            const auto match = wanted.match(QString::fromStdString(error ? error->ErrorMessage : ""));
            // Success and other kinds of refusal end the call here. A message that starts with
            // "'count' must be" gets count filled in and another try.
            if (!match.hasMatch())
                return;
            Fill(request.Arguments, match.captured(1).toStdString(), input);
        }
    }

    /// The name may belong to a nested record, so every record gets it.
    void Fill(Json& json, const std::string& name, FuzzedDataProvider& input) {
        // Children come first, so the value set below is not itself filled in this round. With the
        // name Count, {"Data": [{"Id": 1}]} gets a Count in the inner record and in the outer one.
        for (Json& child : json) {
            if (child.is_structured())
                Fill(child, name, input);
        }
        if (json.is_object())
            json[name] = MakeValue(input);
    }

    server::Backend m_Backend{{.Seed = 1, .AllowStandIns = true}};
    std::string m_DeviceId = net::NewSecret();
    std::vector<std::string> m_Functions;
    LoginResult m_Login;
    std::uint64_t m_LastRequestId = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Never destroyed: Qt's own statics are gone before it would be.
    static Target& target = *new Target;
    FuzzedDataProvider input(data, size);
    target.Run(input);
    return 0;
}

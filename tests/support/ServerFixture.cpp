/*
 * Runs calls against a backend inside the test. A call is encoded, handled and decoded as a
 * `net::Request`, so it takes the same form as a real message, while `With` goes round the calls
 * and works on a player directly in a transaction. Expected failures go through `ErrorAs` and
 * expected successes through `CallAs`, which fails the test on a refusal.
 */
#include "support/ServerFixture.h"

#include "net/Secrets.h"
#include "server/player/PreparedAccount.h"

using namespace std::chrono;

ServerFixture::ServerFixture() : m_Now(sys_days(2025y / January / 15) + 12h) {}

void ServerFixture::SetUp() {
    server::Settings settings;
    // Reads `m_Now` anew at each call, so a test that moves it moves the backend's time.
    settings.Clock = [this] { return m_Now; };
    settings.Seed = 1;
    settings.AllowStandIns = true;
    // Tests let days and weeks pass in one session.
    settings.SessionLength = years(1);
    // Has to come before the backend is built from these settings. Called from `SetUp` and not
    // from the constructor, it reaches a derived class's override.
    Configure(settings);
    m_Backend = std::make_unique<server::Backend>(settings);
    m_Player = LogIn("first device");
}

LoginResult ServerFixture::LogIn(const std::string& device) {
    // The same nickname hashes to the same id, so logging in again finds the same account.
    return CallAs({}, BackendOperations::LoginWithDevice, {{"CustomId", net::HashSecret(device)}});
}

net::Answer ServerFixture::Send(const net::Request& request) {
    return net::DecodeAnswer(m_Backend->Handle(std::vector{net::Encode(request)}).at(0)).value();
}

net::Answer ServerFixture::SendAs(const LoginResult& caller, const std::string& function, Json arguments) {
    // Each request gets a fresh id: the login in `SetUp` is "call-1", the next call "call-2".
    return Send({"call-" + std::to_string(++m_LastRequestId), function,
                 arguments.is_null() ? Json::object() : std::move(arguments), caller.SessionTicket});
}

ServerFixture::Json ServerFixture::Call(const std::string& function, Json arguments) {
    return CallAs(m_Player, function, std::move(arguments));
}

ServerFixture::Json ServerFixture::CallAs(const LoginResult& caller, const std::string& function, Json arguments) {
    const net::Answer answer = SendAs(caller, function, std::move(arguments));
    // The message is built only when the expectation fails, so the error is there to be read.
    EXPECT_FALSE(answer.Error) << function << " was refused: " << answer.Error->GenerateErrorReport();
    return answer.Result;
}

BackendErrorCode ServerFixture::ErrorOf(const std::string& function, Json arguments) {
    return ErrorAs(m_Player, function, std::move(arguments));
}

BackendErrorCode ServerFixture::ErrorAs(const LoginResult& caller, const std::string& function, Json arguments) {
    return SendAs(caller, function, std::move(arguments)).Error.value_or(BackendError()).Error;
}

void ServerFixture::With(const LoginResult& player, const PlayerWork& work) {
    m_Backend->Transact([&](server::Context& context) {
        // The caller must be set before `Caller` can look the player up.
        context.SetCaller(player.BackendId);
        work(context, context.Caller());
    });
}

void ServerFixture::Prepare(const LoginResult& player, const Json& description) {
    With(player, [&](server::Context& context, server::Player& account) {
        server::PrepareAccount(context, account, description);
    });
}

ServerFixture::Json ServerFixture::Holdings(const LoginResult& player) {
    Json holdings;
    With(player, [&](server::Context&, server::Player& account) { holdings = server::DescribeAccount(account); });
    return holdings;
}

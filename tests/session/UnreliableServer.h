#pragma once

#include "net/Transport.h"
#include "net/Wire.h"
#include "server/frame/Context.h"
#include "server/host/EmbeddedServer.h"
#include "session/gateway/BackendAPI.h"
#include "session/login/BackendAuthentication.h"
#include "support/GameTest.h"

/// The way to a real embedded server, which a test can cut, tamper with and listen in on.
class UnreliableTransport : public net::Transport {
public:
    struct SentCall {
        net::Request Request;
        double Time;
    };

    UnreliableTransport();

    std::unique_ptr<net::Connection> Connect(std::string_view service) override;
    void Wait() override { Server->Wait(); }
    std::vector<double> TimesOf(std::string_view function) const;

    std::shared_ptr<server::EmbeddedServer> Server;
    bool IsDown = false;
    /// The next call of this function runs, but the connection breaks before its answer.
    std::string LoseAnswerOf;
    std::function<void(const std::string& function, net::Answer&)> Tamper;
    std::vector<SentCall> Sent;
};

/// The session's managers on an `UnreliableTransport`.
class UnreliableServerTest : public GameTest {
protected:
    explicit UnreliableServerTest(bool hasDisplay = false) : GameTest(hasDisplay) {}

    /// Starts the login without waiting for it.
    void Launch(const std::function<void(SceneObject& root)>& addMore = {});
    void LogIn(const std::function<void(SceneObject& root)>& addMore = {});
    [[nodiscard]] bool Settle() {
        return StepUntil([this] { return m_API->GetDataRequests() == 0; });
    }
    void OnServer(const std::function<void(server::Context&, server::Player&)>& work);
    nlohmann::json Stored();

    Ref<BackendAPI> m_API;
    Ref<BackendAuthentication> m_Login;
    /// Owned by the running engine.
    UnreliableTransport* m_Network = nullptr;
    Tracked m_Listener;
};

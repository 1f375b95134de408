/*
 * Wraps each connection to a real embedded server so that a test can cut the line, lose one
 * answer, rewrite answers and see what was sent, and starts the session's managers on top.
 * Requests reach the server unchanged, and only answers are altered. The switches live in the
 * transport and are read at each use, so a change also reaches connections already open. A test
 * has to launch or log in first, because that sets the network, the gateway and the login that the
 * other helpers use.
 */
#include "UnreliableServer.h"

#include "app/BackendSetup.h"
#include "server/player/PreparedAccount.h"
#include "session/SessionSetup.h"
#include "session/gateway/BackendLink.h"

namespace {

class UnreliableConnection : public net::Connection {
public:
    UnreliableConnection(UnreliableTransport& network, std::string_view service)
        : m_Network(network), m_Real(network.Server->Connect(service)) {}

    // IsDown closes all connections for as long as it is set, and they count as open again
    // afterwards. A broken connection stays closed for good, so the client needs a new one.
    State GetState() const override { return m_IsBroken || m_Network.IsDown ? State::Closed : State::Open; }

    void Send(std::string message) override {
        const net::Request request = net::DecodeRequest(message).value();
        m_Network.Sent.push_back({request, Time::RealNow()});
        m_Functions.push_back(request.Function);
        m_Real->Send(std::move(message));
        if (request.Function == m_Network.LoseAnswerOf) {
            // The server already has the message, so the call takes effect and only its answer is
            // lost. Clearing the name limits this to one call, and a repeat on a new connection
            // gets through.
            m_Network.LoseAnswerOf.clear();
            m_IsBroken = true;
        }
    }

    std::optional<std::string> Receive() override {
        const std::optional<std::string> message = m_IsBroken ? std::nullopt : m_Real->Receive();
        if (!message)
            return std::nullopt;
        net::Answer answer = net::DecodeAnswer(*message).value();
        if (m_Network.Tamper)
            m_Network.Tamper(m_Functions.front(), answer);
        m_Functions.pop_front();
        return net::Encode(answer);
    }

private:
    // Held by reference, so the transport has to outlive its connections.
    UnreliableTransport& m_Network;
    std::unique_ptr<net::Connection> m_Real;
    // Functions sent and not yet answered, oldest first. Answers are matched to them by order
    // alone, which holds only while the server answers in the order it was asked.
    std::deque<std::string> m_Functions;
    bool m_IsBroken = false;
};

} // namespace

UnreliableTransport::UnreliableTransport() : Server(StartEmbeddedServer()) {}

std::unique_ptr<net::Connection> UnreliableTransport::Connect(std::string_view service) {
    return std::make_unique<UnreliableConnection>(*this, service);
}

std::vector<double> UnreliableTransport::TimesOf(std::string_view function) const {
    std::vector<double> times;
    for (const SentCall& call : Sent) {
        if (call.Request.Function == function)
            times.push_back(call.Time);
    }
    return times;
}

void UnreliableServerTest::Launch(const std::function<void(SceneObject&)>& addMore) {
    EnsureApplication();
    const auto network = std::make_shared<UnreliableTransport>();
    m_Network = network.get();
    // Opened before the scene is built, so that the managers start on this transport.
    BackendLink::Current().Open(network);
    Scenes::Load("Test", [&](SceneBuilder& scene) {
        SceneObject& root = scene.AddObject("Managers");
        AddSessionManagers(root);
        // Calling an empty std::function would throw, and the default argument is an empty one.
        if (addMore)
            addMore(root);
    });
    Step();
    m_API = Find<BackendAPI>();
    m_Login = Find<BackendAuthentication>();
}

void UnreliableServerTest::LogIn(const std::function<void(SceneObject&)>& addMore) {
    Launch(addMore);
    ASSERT_TRUE(StepUntil([this] { return m_Login->IsOK(); }));
    Step(2);
}

void UnreliableServerTest::OnServer(const std::function<void(server::Context&, server::Player&)>& work) {
    // The player is found by the login's id, so a login must have come first. The player object
    // lives only inside this callback; what a test needs later has to be copied out, as Stored
    // does with its JSON.
    m_Network->Server->GetServer().Transact([&](server::Context& context) {
        server::Player player = context.GetPlayer(m_Login->GetPlayerId());
        work(context, player);
    });
}

nlohmann::json UnreliableServerTest::Stored() {
    nlohmann::json account;
    OnServer([&](server::Context&, server::Player& player) { account = server::DescribeAccount(player); });
    return account;
}

/*
 * Keeps one client's session with a room server: its connection, lobby, room and estimate of the
 * server's clock. Calls from the game queue requests in `m_Outgoing`, which `Flush` sends. `Pump`
 * works the other way: `Take` decodes messages into `m_Incoming`, `Apply` brings the state up to
 * date, and `OnNotice` then hears of the change. A redirected join opens a second connection,
 * `m_Pending`, which replaces the first once it has answered. `Pump` does not flush, so the pings
 * that it queues need a later `Flush` to leave.
 */
#include "net/rooms/RoomClient.h"

#include <utility>

namespace net {
namespace {

using std::chrono::milliseconds;

// Far below `kRoomSilenceLimit`, so that a few late answers do not end the connection.
constexpr milliseconds kPingInterval(1000);

} // namespace

milliseconds RoomClient::SteadyClock() {
    return std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

bool RoomClient::Connect(Transport& transport) {
    if (IsConnected()) {
        return false;
    }
    // Kept for `Follow`, which may open another connection later, so the transport has to outlive
    // this use.
    m_Transport = &transport;
    m_Connection = transport.Connect(kRoomService);
    m_HasEndToReport = false;
    m_IsRedirected = false;
    StartClock();
    const RoomRequests greeting = Greeting();
    m_Outgoing.insert(m_Outgoing.end(), greeting.begin(), greeting.end());
    return true;
}

void RoomClient::SetNickName(std::string name) {
    m_NickName = std::move(name);
    if (IsConnected()) {
        Request(RoomRequest::SetNickName, {m_NickName});
    }
}

// Until the player has a name, the greeting is the one that every server knows.
RoomRequests RoomClient::Greeting() const {
    RoomRequests greeting{{RoomRequest::Hello, {m_AuthValues.Username, m_AuthValues.Token}}};
    if (!m_NickName.empty()) {
        greeting.push_back({RoomRequest::SetNickName, {m_NickName}});
    }
    return greeting;
}

void RoomClient::StartClock() {
    // A new connection gets the whole silence limit from now. The largest possible round trip lets
    // the first Pong always replace the offset.
    m_LastHeard = m_LastPing = m_Clock();
    m_BestRoundTrip = milliseconds::max();
}

void RoomClient::Disconnect(std::string cause) {
    if (!IsConnected()) {
        return;
    }
    m_DisconnectCause = std::move(cause);
    // The last requests, such as leaving a room, can go only while the connection still exists;
    // what cannot be sent is dropped below.
    Flush();
    m_Connection.reset();
    m_Pending.reset();
    m_Outgoing.clear();
    m_Incoming.clear();
    m_Room.reset();
    m_IsWelcomed = m_IsInLobby = m_IsEntering = false;
    // Only noted here, so `OnConnectionEnded` runs from `Pump` and never inside this call.
    m_HasEndToReport = true;
}

bool RoomClient::JoinLobby(const std::string& lobby) {
    if (!m_IsWelcomed || m_Room || m_IsEntering) {
        return false;
    }
    Request(RoomRequest::JoinLobby, {lobby});
    return true;
}

bool RoomClient::CreateRoom(const std::string& lobby, const RoomOptions& options) {
    // The order has to match the CreateRoom shape in RoomWire.cpp; a mismatch makes the decoder
    // refuse the whole batch, not just this request.
    return RequestEntry(RoomRequest::CreateRoom, {lobby, options.MaxPlayers, PackProperties(options.Properties),
                                                  options.LobbyProperties, options.Plugins});
}

bool RoomClient::JoinRandomRoom(const std::string& lobby, int maxPlayers, const std::string& filter) {
    return RequestEntry(RoomRequest::JoinRandomRoom, {lobby, maxPlayers, filter});
}

bool RoomClient::JoinRoom(const std::string& lobby, const std::string& name) {
    return RequestEntry(RoomRequest::JoinRoom, {lobby, name});
}

bool RoomClient::LeaveRoom() {
    if (!m_Room) {
        return false;
    }
    Request(RoomRequest::LeaveRoom);
    // Room notices still on their way are dropped by `Apply` from here on, because there is no
    // room to apply them to.
    m_Room.reset();
    return true;
}

void RoomClient::SetRoomVisible(bool isVisible) {
    RequestInRoom(RoomRequest::SetVisible, {isVisible});
}

void RoomClient::SetRoomProperties(const RoomProperties& changes) {
    // The shape wants one argument that is itself a list. Braces around a single list could be
    // taken for a copy of it instead.
    RequestInRoom(RoomRequest::SetProperties, RoomValues(1, PackProperties(changes)));
}

void RoomClient::LoadLevel(const std::string& scene) {
    RequestInRoom(RoomRequest::LoadScene, {scene});
}

int RoomClient::Instantiate(const std::string& templateName, RoomValues arguments) {
    // Actor 2 numbers its first object 2 * 1000 + 1 = 2001, and `GetViewOwner(2001)` gives 2
    // again. Numbers 1 to 999 stay within the actor's range. Outside a room the actor is 0 and
    // nothing is requested.
    const int viewId = LocalActor() * kViewsPerActor + ++m_ObjectsMade;
    RequestInRoom(RoomRequest::Instantiate, {viewId, templateName, arguments});
    return viewId;
}

void RoomClient::RaiseEvent(int code, RoomValues content, Receivers receivers) {
    RequestInRoom(RoomRequest::Raise, {code, receivers == Receivers::All, content});
}

void RoomClient::Flush() {
    while (!m_Outgoing.empty() && m_Connection && m_Connection->GetState() == Connection::State::Open) {
        // The decoder refuses batches above the limit, so 600 requests leave as 256, 256 and 88.
        // Until the connection is open they stay queued.
        const auto end = m_Outgoing.begin() + static_cast<ptrdiff_t>(std::min(m_Outgoing.size(), kMaxRequestsInBatch));
        m_Connection->Send(Encode(RoomRequests(m_Outgoing.begin(), end)));
        m_Outgoing.erase(m_Outgoing.begin(), end);
    }
}

void RoomClient::Pump() {
    PumpPending();
    // Read first: whatever was sent before the close is then sure to be received below.
    const bool wasClosed = m_Connection && m_Connection->GetState() == Connection::State::Closed;
    // A handler below may disconnect and connect again; the closed state read above then says
    // nothing about the new connection.
    const Connection* const pumped = m_Connection.get();
    Receive();
    // Asked again before each notice, since a handler may stop the listening; the rest waits for a
    // later `Pump`.
    while (!m_Incoming.empty() && IsListening()) {
        // Taken out of the queue before it is handled, because a handler that calls `Disconnect`
        // clears the queue.
        const RoomItem<RoomNotice> item = std::move(m_Incoming.front());
        m_Incoming.pop_front();
        if (Apply(item.What, item.Args)) {
            OnNotice(item.What, item.Args);
        }
    }
    if (wasClosed && m_Incoming.empty() && m_Connection.get() == pumped) {
        Disconnect("closed by the server");
    }
    KeepAlive();
    // Cleared before the callback, so that an end caused inside it is still reported by the next
    // `Pump`.
    if (std::exchange(m_HasEndToReport, false)) {
        OnConnectionEnded();
    }
}

void RoomClient::Request(RoomRequest request, RoomValues args) {
    m_Outgoing.push_back({request, std::move(args)});
}

void RoomClient::RequestInRoom(RoomRequest request, RoomValues args) {
    if (m_Room) {
        Request(request, std::move(args));
    }
}

bool RoomClient::RequestEntry(RoomRequest request, RoomValues args) {
    if (!m_IsWelcomed || m_Room || m_IsEntering) {
        return false;
    }
    m_IsEntering = true;
    m_HasFollowed = false;
    // Copied before the arguments are moved into the queue, since `PumpPending` may have to repeat
    // the entry elsewhere.
    m_Entry = {request, args};
    Request(request, std::move(args));
    return true;
}

void RoomClient::Follow(const std::string& address) {
    // A redirect that arrives when no entry is awaited opens nothing.
    m_Pending = m_IsEntering && m_Transport ? m_Transport->ConnectTo(address, kRoomService) : nullptr;
    m_PendingSince = m_Clock();
    m_HasGreetedPending = false;
    if (!m_Pending) {
        FailEntry();
    }
}

// The holder's first word makes it this client's server; until then the connection to this one stays, so that a
// holder that has gone costs no more than a failed join.
void RoomClient::PumpPending() {
    if (!m_Pending) {
        return;
    }
    const Connection::State state = m_Pending->GetState();
    if (state == Connection::State::Closed || m_Clock() - m_PendingSince > kRoomSilenceLimit) {
        m_Pending.reset();
        return FailEntry();
    }
    // Greeted once, and directly: `m_Outgoing` still belongs to the current server.
    if (state == Connection::State::Open && !std::exchange(m_HasGreetedPending, true)) {
        RoomRequests greeting = Greeting();
        greeting.push_back(m_Entry);
        m_Pending->Send(Encode(greeting));
    }
    if (const std::optional<std::string> first = m_Pending->Receive()) {
        // The lobby is the same on every server, but this one has not been told to send it.
        m_Connection = std::move(m_Pending);
        m_Outgoing.clear();
        // A change of name made while the holder was being greeted went to the server left behind.
        if (!m_NickName.empty()) {
            Request(RoomRequest::SetNickName, {m_NickName});
        }
        m_IsInLobby = false;
        // Makes `Apply` keep the next Welcome from the game.
        m_IsRedirected = true;
        StartClock();
        // Comes after the swap, because an unreadable message makes `Take` disconnect whatever
        // `m_Connection` is.
        Take(*first);
    }
}

void RoomClient::FailEntry() {
    m_IsEntering = false;
    // Queued like a notice from the server, so the game hears of the failure through `OnNotice`,
    // after what arrived earlier.
    m_Incoming.push_back({RoomNotice::JoinFailed});
}

void RoomClient::Receive() {
    // The connection is checked on each turn because `Take` can end it.
    while (const std::optional<std::string> message = m_Connection ? m_Connection->Receive() : std::nullopt) {
        Take(*message);
    }
}

void RoomClient::Take(const std::string& message) {
    m_LastHeard = m_Clock();
    if (const std::optional<RoomNotices> notices = DecodeRoomNotices(message)) {
        m_Incoming.insert(m_Incoming.end(), notices->begin(), notices->end());
    } else {
        Disconnect("an unreadable message");
    }
}

void RoomClient::KeepAlive() {
    const milliseconds now = m_Clock();
    if (IsConnected() && now - m_LastHeard > kRoomSilenceLimit) {
        Disconnect("the server fell silent");
    } else if (m_IsWelcomed && now - m_LastPing >= kPingInterval) {
        m_LastPing = now;
        // The Pong brings this reading back, so the round trip can be measured without remembering
        // pings.
        Request(RoomRequest::Ping, {ToTimestamp(now)});
    }
}

// Returns whether the game should hear of the notice. The indexes into `args` rely on the shapes
// that `DecodeRoomNotices` has checked.
bool RoomClient::Apply(RoomNotice notice, const RoomValues& args) {
    switch (notice) {
    case RoomNotice::Welcome:
        m_IsWelcomed = true;
        // A first estimate that ignores the travel time; Pongs refine it.
        m_ClockOffset = Elapsed(ToTimestamp(m_Clock()), args[0].Int());
        m_CountOfRooms = args[1].Int();
        // The game has been told of its connection already; only the clock is new.
        return !std::exchange(m_IsRedirected, false);
    case RoomNotice::Redirect:
        // The server that the room's lobby names holds it, or the room has gone: servers whose lobbies disagree
        // could otherwise pass a player on between them for as long as they do.
        if (std::exchange(m_HasFollowed, true)) {
            FailEntry();
        } else {
            Follow(args[0].Text());
        }
        return false;
    case RoomNotice::Pong:
        SetClock(args[0].Int(), args[1].Int());
        return false;
    case RoomNotice::JoinedLobby:
        m_IsInLobby = true;
        return true;
    case RoomNotice::RoomList:
        m_CountOfRooms = args[0].Int();
        return true;
    case RoomNotice::JoinedRoom:
        m_Room = Room{args[0].Text(), args[1].Int(), args[2].ListOf<int>(), UnpackProperties(args[3])};
        // View ids are numbered afresh in each room.
        m_ObjectsMade = 0;
        m_IsInLobby = m_IsEntering = false;
        return true;
    case RoomNotice::JoinFailed:
    case RoomNotice::CreateFailed:
        m_IsEntering = false;
        return true;
    default:
        // Notices about a room count only while in one. Those that change nothing here, such as
        // events, still go on to the game.
        return m_Room && ApplyToRoom(notice, args);
    }
}

bool RoomClient::ApplyToRoom(RoomNotice notice, const RoomValues& args) {
    if (notice == RoomNotice::PlayerEntered) {
        m_Room->Actors.push_back(args[0].Int());
    } else if (notice == RoomNotice::PlayerLeft) {
        std::erase(m_Room->Actors, args[0].Int());
    } else if (notice == RoomNotice::PropertiesChanged) {
        for (auto& [key, value] : UnpackProperties(args[0])) {
            // Only the keys that were sent change; the others keep their values.
            m_Room->Properties[key] = std::move(value);
        }
    }
    return true;
}

// The quickest round trip leaves the least doubt about when the server read its clock.
void RoomClient::SetClock(int sentAt, int serverTime) {
    const int now = ToTimestamp(m_Clock());
    const milliseconds roundTrip = Elapsed(sentAt, now);
    if (roundTrip <= m_BestRoundTrip) {
        m_BestRoundTrip = roundTrip;
        // Assumes that the server read its clock halfway. A ping sent at 1000 and answered at 1080
        // with 5000 took 80, so the offset is 3920 + 40 = 3960, and the server's clock now reads
        // 5040. A later trip of 120 leaves that alone.
        m_ClockOffset = Elapsed(now, serverTime) + roundTrip / 2;
    }
}

} // namespace net

#pragma once

#include "net/Transport.h"
#include "net/rooms/Room.h"
#include "net/rooms/RoomWire.h"

#include <deque>
#include <functional>

namespace net {

/// A client of the room server: its connection, lobby and room, and the clock that it shares with the others.
/// Requests wait for `Flush` and leave as one piece. Those that return a bool say whether they could be made now.
class RoomClient {
public:
    /// Any clock that runs at the pace of the server's.
    using Clock = std::function<std::chrono::milliseconds()>;
    static std::chrono::milliseconds SteadyClock();

    explicit RoomClient(Clock clock = SteadyClock) : m_Clock(std::move(clock)) {}
    virtual ~RoomClient() = default;

    void SetAuthValues(AuthValues values) { m_AuthValues = std::move(values); }
    const AuthValues& GetAuthValues() const { return m_AuthValues; }
    /// The name that the local player goes by in the rooms. It travels with each connection, and at once when it
    /// changes on one.
    void SetNickName(std::string name);
    const std::string& GetNickName() const { return m_NickName; }

    bool Connect(Transport& transport);
    /// Takes effect at once, and is reported by the next `Pump`.
    /// `cause` says why, for the log.
    void Disconnect(std::string cause = "left by the game");
    /// Why the last connection ended.
    const std::string& GetDisconnectCause() const { return m_DisconnectCause; }
    /// True from `Connect` on, while `IsConnectedAndReady` also needs the server to have accepted the token.
    bool IsConnected() const { return m_Connection != nullptr; }
    bool IsConnectedAndReady() const { return m_IsWelcomed; }

    bool JoinLobby(const std::string& lobby);
    bool InLobby() const { return m_IsInLobby; }
    int CountOfRooms() const { return m_CountOfRooms; }

    /// The server names the room.
    bool CreateRoom(const std::string& lobby, const RoomOptions& options);
    /// Joins the fullest room that passes a filter such as "C0 BETWEEN 800 AND 1200 AND C1 = 20".
    bool JoinRandomRoom(const std::string& lobby, int maxPlayers, const std::string& filter);
    /// Joins a room that its lobby has listed, by the name that it was listed under.
    bool JoinRoom(const std::string& lobby, const std::string& name);
    /// Takes effect at once: nothing more is heard from the room.
    bool LeaveRoom();
    bool InRoom() const { return m_Room.has_value(); }
    const Room* CurrentRoom() const { return m_Room ? &*m_Room : nullptr; }
    /// Both are 0 outside a room.
    int PlayerCount() const { return m_Room ? m_Room->PlayerCount() : 0; }
    int LocalActor() const { return m_Room ? m_Room->LocalActor : 0; }
    bool IsMasterClient() const { return LocalActor() == kMasterActor; }

    void SetRoomVisible(bool isVisible);
    /// The room's properties change, here too, when the server has passed them on.
    void SetRoomProperties(const RoomProperties& changes);
    /// The master has every client of the room, itself included, load a scene.
    void LoadLevel(const std::string& scene);
    /// Tells the others to create an object of this client's, and returns its view id.
    int Instantiate(const std::string& templateName, RoomValues arguments = {});
    /// Everybody hears the events of a room in one order, and never inside this call.
    void RaiseEvent(int code, RoomValues content, Receivers receivers = Receivers::All);

    /// The server's clock in milliseconds; see `Elapsed`.
    int ServerTimestamp() const { return ToTimestamp(m_Clock() + m_ClockOffset); }

    void Flush();
    /// Reports what has arrived, in order, for as long as `IsListening`, and keeps the connection alive.
    void Pump();

protected:
    virtual bool IsListening() const { return true; }
    /// Called once the client's own state reflects the notice. Its arguments have their shape.
    virtual void OnNotice(RoomNotice notice, const RoomValues& args) = 0;
    virtual void OnConnectionEnded() = 0;

private:
    void StartClock();
    /// Who this client is, as the first words to a server.
    RoomRequests Greeting() const;
    void Request(RoomRequest request, RoomValues args = {});
    void RequestInRoom(RoomRequest request, RoomValues args);
    bool RequestEntry(RoomRequest request, RoomValues args);
    /// Asks the server that holds the room again, or fails the join.
    void Follow(const std::string& address);
    void PumpPending();
    void FailEntry();
    void Take(const std::string& message);
    void Receive();
    void KeepAlive();
    bool Apply(RoomNotice notice, const RoomValues& args);
    bool ApplyToRoom(RoomNotice notice, const RoomValues& args);
    void SetClock(int sentAt, int serverTime);

    Clock m_Clock;
    AuthValues m_AuthValues;
    std::string m_NickName;
    Transport* m_Transport = nullptr;
    /// The last request to join or create a room, asked again of the server that holds the room.
    RoomItem<RoomRequest> m_Entry{RoomRequest::JoinRoom};
    std::unique_ptr<Connection> m_Connection;
    /// To the server that holds the room asked for, until it first answers.
    std::unique_ptr<Connection> m_Pending;
    std::chrono::milliseconds m_PendingSince{};
    bool m_HasGreetedPending = false;
    RoomRequests m_Outgoing;
    std::deque<RoomItem<RoomNotice>> m_Incoming;
    std::optional<Room> m_Room;
    std::chrono::milliseconds m_LastHeard{};
    std::chrono::milliseconds m_LastPing{};
    std::chrono::milliseconds m_ClockOffset{};
    std::chrono::milliseconds m_BestRoundTrip{};
    int m_CountOfRooms = 0;
    int m_ObjectsMade = 0;
    bool m_IsWelcomed = false;
    bool m_IsRedirected = false;
    /// Whether the entry asked for has been sent on to another server already; it is sent on once at most.
    bool m_HasFollowed = false;
    bool m_IsInLobby = false;
    bool m_IsEntering = false;
    bool m_HasEndToReport = false;
    std::string m_DisconnectCause;
};

} // namespace net

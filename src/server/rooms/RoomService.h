#pragma once

#include "server/rooms/Room.h"
#include "server/rooms/SharedLobby.h"

#include <deque>
#include <functional>
#include <map>

namespace server {

class Backend;

/// The room server: it admits the holders of a token, lists and matches rooms in the lobby, and has the results of
/// the duels settled.
class RoomService final : public Service {
public:
    explicit RoomService(Backend& backend);

    void OnOpened(const PeerRef& peer) override;
    void OnMessage(const PeerRef& peer, std::string message) override;
    void OnClosed(const PeerRef& peer) override;
    void Update() override;
    /// Blocks until what this server shares with the others has reached the database, and what they share has been
    /// read; the next Update passes it on.
    void WaitForLobby();
    /// The room of this server that the player is in, if any.
    const Room* FindRoomOf(const std::string& playerId) const;

private:
    PvpPlugin::Time Now() const;
    int Timestamp() const;
    /// False when the guest has to go.
    bool Handle(RoomGuest& guest, net::RoomRequest request, RoomValues args);
    bool Admit(RoomGuest& guest, const std::string& playerId, const std::string& token);
    void SetNickName(RoomGuest& guest, const std::string& name);
    void CreateRoom(RoomGuest& guest, const std::string& lobby, net::RoomOptions options);
    void JoinRandomRoom(RoomGuest& guest, const std::string& lobby, const std::string& filterText);
    void JoinRoom(RoomGuest& guest, const std::string& lobby, const std::string& name);
    using Wish = SharedLobby::Wish;
    /// The first waiting room of this server that is wanted, else the address of another server that holds one, or
    /// the notice that there is none.
    void JoinWaitingRoom(RoomGuest& guest, const Wish& isWanted);
    /// Sends on the guests for whom another server's room has been looked for.
    void TellFound();
    Duelist LookUp(const RoomGuest& guest, GameMode mode);
    void TellOfASettledDay(Room& room, const RoomGuest& joiner);
    void Seat(RoomGuest& guest, const std::shared_ptr<Room>& room, Duelist duelist);
    void LeaveRoom(RoomGuest& guest);
    void Dismiss(PeerRef peer);
    void CollectResult(Room& room);

    void DismissTheOverdue();
    void SettleResults();
    /// True when the other servers' rooms have changed since the lobby last heard of them.
    bool ShareLobby(bool hasListChanged);
    void TellRoomList(RoomGuest& guest) const;
    std::vector<ListedRoom> ListOwnRooms() const;
    std::vector<ListedRoom> ListSharedLobby() const;

    Backend& m_Backend;
    std::vector<PeerRef> m_Addressees;
    std::map<PeerRef, RoomGuest> m_Guests;
    std::map<std::string, PeerRef> m_PeerOfPlayer;
    /// The rooms that wait for a second player, oldest first.
    std::vector<std::shared_ptr<Room>> m_Waiting;
    std::deque<DuelRecord> m_Unsettled;
    PvpPlugin::Time m_LastSweep;
    /// Only where other servers share the database, with the waiting rooms of all as it last read them.
    std::unique_ptr<SharedLobby> m_Directory;
    std::vector<ListedRoom> m_SharedLobby;
    int m_RoomsMade = 0;
    bool m_HasListChanged = false;
};

} // namespace server

#pragma once

#include "net/rooms/RoomWire.h"
#include "server/host/Service.h"

namespace server {

class Room;

/// One connection to the room server.
struct RoomGuest {
    PeerRef Peer;
    /// The server's list of those who have something in their outbox.
    std::vector<PeerRef>& Addressees;
    std::chrono::system_clock::time_point LastHeard;
    /// Empty until the token has been checked.
    std::string PlayerId{};
    /// As the player last asked to be called; empty until then.
    std::string NickName{};
    /// Empty outside a lobby.
    std::string Lobby{};
    std::shared_ptr<Room> InRoom{};
    /// While the other servers' rooms are searched for one that it asked for.
    bool IsLookingElsewhere = false;
    /// What it is told during one run of messages leaves as one message.
    net::RoomNotices Outbox{};

    void Tell(net::RoomNotice notice, RoomValues args = {}) {
        if (Outbox.empty()) {
            Addressees.push_back(Peer);
        }
        Outbox.push_back({notice, std::move(args)});
    }
};

} // namespace server

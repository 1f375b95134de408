#pragma once

#include "net/rooms/Room.h"
#include "server/rooms/PvpPlugin.h"
#include "server/rooms/RoomDirectory.h"
#include "server/rooms/RoomGuest.h"

namespace server {

/// A room of two: it puts what its guests say into one order, and passes on what its plugin allows.
/// A seat is never given out twice, so the actors are always 1 and 2.
class Room {
public:
    Room(std::string name, std::string lobby, net::RoomOptions options, PvpPlugin plugin);

    const std::string& GetName() const { return m_Name; }
    bool IsOpen() const;
    bool IsOpenIn(const std::string& lobby) const { return IsOpen() && lobby == m_Lobby; }
    /// Those that the lobby shows and filters on.
    RoomProperties GetLobbyProperties() const;
    /// As the lobby of every server lists it.
    ListedRoom Listing() const;
    /// As an entry of the notice `RoomList`.
    RoomValue Describe() const { return Listing().Describe(); }

    /// The guest must `Leave` before it is destroyed.
    void Enter(RoomGuest& guest, Duelist duelist, PvpPlugin::Time now);
    void Leave(const RoomGuest& guest);
    void Handle(RoomGuest& guest, net::RoomRequest request, RoomValues args, PvpPlugin::Time now);

    int GetActor(const RoomGuest& guest) const;
    /// Empty when the first seat is free.
    std::string GetFirstPlayerId() const;
    /// Empty for a seat that is free, or whose player has not given one.
    std::string GetNickName(int actor) const;
    /// A property of the server's own, told to those inside and to whoever enters.
    void Announce(const std::string& key, RoomValue value);
    PvpPlugin& Plugin() { return m_Plugin; }
    const PvpPlugin& Plugin() const { return m_Plugin; }

private:
    void Tell(net::RoomNotice notice, const RoomValues& args, const RoomGuest* except = nullptr);
    void Relay(RoomGuest& guest, int code, bool isEchoed, RoomValues content, PvpPlugin::Time now);

    std::string m_Name;
    std::string m_Lobby;
    net::RoomOptions m_Options;
    PvpPlugin m_Plugin;
    /// By actor; null for one who has left.
    std::vector<RoomGuest*> m_Seats;
    bool m_IsVisible = true;
    PvpPlugin::Time m_Opened{};
};

} // namespace server

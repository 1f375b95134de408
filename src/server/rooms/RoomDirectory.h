#pragma once

#include "contract/rooms/RoomValue.h"

#include <chrono>

namespace server {

class Backend;

/// A room that waits for a second player, as the lobby lists it and a search or a join by name weighs it.
struct ListedRoom {
    std::string Name;
    std::string Lobby;
    bool IsRanked = false;
    int Players = 0;
    int MaxPlayers = 0;
    /// Those that the lobby shows and filters on.
    RoomProperties Properties;
    std::chrono::system_clock::time_point Opened{};
    /// Where its players connect; empty for a room of this server.
    std::string Address{};

    /// As an entry of the notice `RoomList`.
    RoomValue Describe() const;
};

/// The waiting rooms of every server that shares the database, and those servers' signs of life. A server that falls
/// silent has its rooms taken from the lobby by the next one that looks.
class RoomDirectory {
public:
    using Time = std::chrono::system_clock::time_point;
    /// How long a server may go without a sign of life before its rooms are no longer listed.
    static constexpr std::chrono::seconds kServerSilence{5};

    /// `address` is where players of the other servers reach this one.
    RoomDirectory(Backend& backend, std::string address);
    /// Takes this server's rooms away, as it stops.
    ~RoomDirectory();

    /// Lists these in place of what this server listed before. Throws StorageError.
    void Publish(const std::vector<ListedRoom>& rooms);
    /// Says that this server is alive, and removes what the silent ones left. Throws StorageError.
    void Beat(Time now);
    /// The waiting rooms of every live server, oldest first. Throws StorageError.
    std::vector<ListedRoom> Read(Time now);
    /// Tells this server's rooms apart from the others' in names that the players see.
    const std::string& GetTag() const { return m_Tag; }

private:
    Backend& m_Backend;
    std::string m_Address;
    std::string m_Tag;
    /// This run of this server: a restart at the same address is another one.
    std::string m_Server;
};

} // namespace server

#pragma once

#include "contract/rooms/RoomValue.h"
#include "server/store/Announcements.h"

#include <chrono>

namespace server {

class Backend;
class Database;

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
/// silent has its rooms taken from the lobby by the next one that looks. For the thread of its backend.
class RoomDirectory {
public:
    using Time = std::chrono::system_clock::time_point;
    /// How long a server may go without a sign of life before its rooms are no longer listed.
    static constexpr std::chrono::seconds kServerSilence{5};

    /// `address` is where players of the other servers reach this one; `database` is the one that they share; `tag`
    /// tells this server's announcements from the others'. `news` is called on another thread when there is some.
    RoomDirectory(Backend& backend, std::string address, const std::string& database, std::string tag,
                  std::function<void()> news);
    /// Takes this server's rooms away, as it stops.
    ~RoomDirectory();

    /// In one transaction: lists `own` in place of what this server listed before, when given; says that this server
    /// is alive and removes what the silent ones left; and reads the waiting rooms of every live server, oldest first.
    /// Throws StorageError.
    std::vector<ListedRoom> Share(const std::vector<ListedRoom>* own, Time now);
    /// The waiting rooms of every live server, oldest first. Throws StorageError.
    std::vector<ListedRoom> Read(Time now);
    /// Whether another server has changed what it lists since the last call, so that this one reads it at once
    /// rather than at its next beat.
    bool HasNews();

private:
    void Publish(Database& sql, const std::vector<ListedRoom>& rooms);
    void Beat(Database& sql, Time now);
    std::vector<ListedRoom> Read(Database& sql, Time now);

    Backend& m_Backend;
    std::string m_Address;
    std::string m_Tag;
    /// This run of this server: a restart at the same address is another one.
    std::string m_Server;
    AnnouncementListener m_News;
};

} // namespace server

#pragma once

#include "server/frame/Settings.h"
#include "server/host/Service.h"
#include "server/rooms/RoomDirectory.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace server {

class Backend;

/// The lobby that this server shares with the others on one database, kept on a thread and a database connection of
/// its own: the room service hands it what it lists and takes what it has read, so that the events of a duel wait
/// for the database's round trips and flushes only while this server's own rooms change, and never for a beat or
/// for a read of the others' rooms.
class SharedLobby {
public:
    using Time = RoomDirectory::Time;
    using Wish = std::function<bool(const ListedRoom&)>;

    /// The answer to a search: the address of a server that holds a wanted room, or empty when none does.
    struct Found {
        PeerRef Guest;
        std::string Address;
    };

    /// Throws when the content is wrong.
    explicit SharedLobby(const Settings& settings);
    /// Takes this server's rooms away, as it stops.
    ~SharedLobby();

    /// Called at every update of the room service: the time by its clock, and what it lists once that has changed.
    /// This server says that it is alive once a second of that time, so a service that has stopped falls silent.
    void Update(Time now, std::optional<std::vector<ListedRoom>> own);
    /// Looks for a wanted room among the other servers' rooms, as the database holds them now.
    void Find(PeerRef guest, Wish wish);
    /// The waiting rooms of every live server, oldest first, when they have been read since the last call.
    std::optional<std::vector<ListedRoom>> TakeLobby();
    std::vector<Found> TakeFound();
    /// Tells this server's rooms apart from the others' in names that the players see.
    const std::string& GetTag() const { return m_Tag; }
    /// Blocks until everything handed over so far has been done, and its answers can be taken, or until the time
    /// has passed.
    void WaitIdle(std::chrono::milliseconds longest = std::chrono::milliseconds::max());

private:
    struct Search {
        PeerRef Guest;
        Wish IsWanted;
    };
    struct Asked {
        std::optional<std::vector<ListedRoom>> Own;
        std::vector<Search> Searches;
        bool IsBeatDue = false;
    };

    void Work();
    /// Returns the lobby, when it has been read.
    std::optional<std::vector<ListedRoom>> Step(RoomDirectory& directory, Asked& asked);
    static std::vector<Found> Answer(const std::vector<Search>& searches, const std::vector<ListedRoom>& lobby);
    void Wake();
    Time Now() const { return Time(Time::duration(m_Now.load())); }

    std::string m_Tag;
    std::string m_Address;
    std::string m_Database;
    std::function<void()> m_WakeServer;
    /// The time as the room service last told it, which is the worker's clock too.
    std::atomic<Time::rep> m_Now{0};
    std::unique_ptr<Backend> m_Backend;
    /// On the room service's thread.
    Time m_LastBeat{};

    std::mutex m_Mutex;
    std::condition_variable m_HasWork;
    std::condition_variable m_IsIdle;
    Asked m_Asked;
    std::uint64_t m_Requests = 0;
    std::uint64_t m_Done = 0;
    std::optional<std::vector<ListedRoom>> m_Lobby;
    std::vector<Found> m_Found;
    bool m_IsStopping = false;
    std::thread m_Thread;
};

} // namespace server

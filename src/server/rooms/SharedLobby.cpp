/*
 * Keeps database work off the service's thread. A worker owns the RoomDirectory and does what
 * Update, Find and WaitIdle ask for; the service collects the outcome with TakeLobby and
 * TakeFound. Requests gather in m_Asked under m_Mutex, m_Requests counts them and m_Done tells how
 * far the worker has come, so it sleeps while the two are equal.
 */
#include "server/rooms/SharedLobby.h"

#include "server/frame/Backend.h"
#include "server/frame/Log.h"

#include <fmt/format.h>
#include <random>

namespace server {
namespace {

constexpr std::chrono::seconds kBeatInterval(1);

std::string RandomTag() {
    std::random_device device;
    return fmt::format("{:08x}", device());
}

} // namespace

SharedLobby::SharedLobby(const Settings& settings)
    : m_Tag(RandomTag()), m_Address(settings.RoomAddress), m_Database(settings.Database), m_WakeServer(settings.Wake) {
    Settings own = settings;
    // The worker's transactions are dated by the service's clock, which is called on the service's thread alone.
    own.Clock = [this] { return Now(); };
    own.Wake = nullptr;
    m_Backend = std::make_unique<Backend>(std::move(own));
    // Started last, as Work uses the members set above.
    m_Thread = std::thread(&SharedLobby::Work, this);
}

SharedLobby::~SharedLobby() {
    {
        const std::scoped_lock lock(m_Mutex);
        m_IsStopping = true;
    }
    m_HasWork.notify_one();
    m_Thread.join();
}

void SharedLobby::Update(Time now, std::optional<std::vector<ListedRoom>> own) {
    // Set even when nothing is due, as the worker takes its time from here.
    m_Now = now.time_since_epoch().count();
    const bool isBeatDue = std::chrono::abs(now - m_LastBeat) >= kBeatInterval;
    if (!own && !isBeatDue) {
        return;
    }
    if (isBeatDue) {
        m_LastBeat = now;
    }
    const std::scoped_lock lock(m_Mutex);
    // A beat without a list must not wipe one that still waits to be shared.
    if (own) {
        m_Asked.Own = std::move(own);
    }
    m_Asked.IsBeatDue |= isBeatDue;
    ++m_Requests;
    m_HasWork.notify_one();
}

void SharedLobby::Find(PeerRef guest, Wish wish) {
    const std::scoped_lock lock(m_Mutex);
    m_Asked.Searches.push_back({std::move(guest), std::move(wish)});
    ++m_Requests;
    m_HasWork.notify_one();
}

std::optional<std::vector<ListedRoom>> SharedLobby::TakeLobby() {
    const std::scoped_lock lock(m_Mutex);
    return std::exchange(m_Lobby, std::nullopt);
}

std::vector<SharedLobby::Found> SharedLobby::TakeFound() {
    const std::scoped_lock lock(m_Mutex);
    return std::exchange(m_Found, {});
}

void SharedLobby::WaitIdle(std::chrono::milliseconds longest) {
    std::unique_lock lock(m_Mutex);
    // A request of its own makes the worker do one more pass. If a pass began at 5 and this makes
    // 6, the end of that pass sets m_Done to 5 and the wait goes on.
    const std::uint64_t asked = ++m_Requests;
    m_HasWork.notify_one();
    const auto isDone = [&] { return m_Done >= asked || m_IsStopping; };
    // Adding the longest duration to the present time would overflow, so this case waits without a
    // limit.
    if (longest == std::chrono::milliseconds::max()) {
        m_IsIdle.wait(lock, isDone);
    } else {
        m_IsIdle.wait_for(lock, longest, isDone);
    }
}

void SharedLobby::Wake() {
    if (m_WakeServer) {
        m_WakeServer();
    }
}

void SharedLobby::Work() {
    {
        RoomDirectory directory(*m_Backend, m_Address, m_Database, m_Tag, [this] {
            const std::scoped_lock lock(m_Mutex);
            ++m_Requests;
            m_HasWork.notify_one();
        });
        // Declared after the directory, so it is released before the directory goes, whose
        // callback takes the same mutex.
        std::unique_lock lock(m_Mutex);
        while (!m_IsStopping) {
            m_HasWork.wait(lock, [this] { return m_IsStopping || m_Requests > m_Done; });
            if (m_IsStopping) {
                break;
            }
            // Noted before the work: what arrives during the pass raises m_Requests above it and
            // so starts another one.
            const std::uint64_t requests = m_Requests;
            Asked asked = std::exchange(m_Asked, {});
            lock.unlock();
            std::optional<std::vector<ListedRoom>> lobby = Step(directory, asked);
            const bool isNews = lobby || !asked.Searches.empty();
            std::vector<Found> found = Answer(asked.Searches, lobby ? *lobby : std::vector<ListedRoom>());
            lock.lock();
            if (asked.Own && !m_Asked.Own) {
                // Not shared, so tried again at the next beat.
                m_Asked.Own = std::move(asked.Own);
            }
            if (lobby) {
                m_Lobby = std::move(lobby);
            }
            m_Found.insert(m_Found.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
            // Moves on after a failed step too, so that an absent database does not hold up those
            // who wait.
            m_Done = requests;
            m_IsIdle.notify_all();
            if (isNews) {
                // Released for the call, or a callback that enters this class would deadlock.
                lock.unlock();
                Wake();
                lock.lock();
            }
        }
    }
    // A database connection has to be closed by the thread that opened it.
    m_Backend->Close();
}

std::optional<std::vector<ListedRoom>> SharedLobby::Step(RoomDirectory& directory, Asked& asked) {
    // Asked on each pass, because the call also resets the news; left pending, it would cause
    // another read of what Share has just read.
    const bool hasNews = directory.HasNews();
    if (!(asked.Own || asked.IsBeatDue || hasNews || !asked.Searches.empty())) {
        return std::nullopt;
    }
    try {
        if (!asked.Own && !asked.IsBeatDue) {
            return directory.Read(Now());
        }
        std::vector<ListedRoom> lobby = directory.Share(asked.Own ? &*asked.Own : nullptr, Now());
        // Reached only on success; after a StorageError the list stays in `asked`, and Work puts
        // it back.
        asked.Own.reset();
        return lobby;
    } catch (const StorageError& error) {
        LogError(fmt::format("The lobby could not be shared with the other servers: {}", error.what()));
        return std::nullopt;
    }
}

// What is found is the address of the holder, which the player asks again; the seat is not kept, so a room that
// fills meanwhile only costs a failed join there, as it would here.
std::vector<SharedLobby::Found> SharedLobby::Answer(const std::vector<Search>& searches,
                                                    const std::vector<ListedRoom>& lobby) {
    std::vector<Found> found;
    for (const Search& search : searches) {
        // Rooms without an address are this server's own, which were tried before the search came
        // here. After a failed read the list is empty, so each search gets an empty address, which
        // TellFound turns into JoinFailed.
        const auto held = std::ranges::find_if(
            lobby, [&](const ListedRoom& room) { return !room.Address.empty() && search.IsWanted(room); });
        found.push_back({search.Guest, held != lobby.end() ? held->Address : std::string()});
    }
    return found;
}

} // namespace server

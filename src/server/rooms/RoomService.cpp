/*
 * Admits guests, seats them in rooms and settles their duels. Requests change guests and rooms at
 * once, while the notices for them gather in outboxes until Update sends them. A room stays in
 * m_Waiting until a second player is seated or its creator leaves. Results of duels queue in
 * m_Unsettled, and Update settles them before it sends, so its steps have to keep their order.
 * With a shared database, SharedLobby also carries the rooms and the searches to and from the
 * other servers.
 */
#include "server/rooms/RoomService.h"

#include "contract/ConfigurationData.h"
#include "contract/GameConfigurations.h"
#include "contract/TextParsing.h"
#include "contract/rooms/RoomKeys.h"
#include "server/frame/Backend.h"
#include "server/frame/Log.h"
#include "server/player/NameRules.h"
#include "server/rooms/RealtimeTokens.h"
#include "server/rooms/RoomFilter.h"

#include <fmt/format.h>

namespace server {
namespace {

using net::RoomNotice;
using net::RoomRequest;

constexpr size_t kMaxListedRooms = 20;
constexpr size_t kMaxProperties = 16;
constexpr size_t kMaxTextBytes = 64;
// While the database is away results pile up to this many; then each new one pushes out the
// oldest.
constexpr size_t kMaxUnsettled = 10'000;
constexpr std::chrono::milliseconds kSweepInterval(100);
constexpr std::chrono::seconds kLongestShare(1);

bool IsSmall(const RoomProperties::value_type& property) {
    const auto& [key, value] = property;
    return key.size() <= kMaxTextBytes &&
           (value.Is<int>() || (value.Is<std::string>() && value.Text().size() <= kMaxTextBytes));
}

/// A duel as the server makes it from a room's options.
struct RoomKind {
    GameMode Mode;
    bool IsRanked;
};

/// Nothing unless the room is for two in a mode that duels, and either a ranked room whose two modes agree, with the
/// plugin, or a friendly one, which names neither the plugin nor a rating. Both are refereed alike; a mixed room would
/// be a trap for whoever joined it, taking the one for the other.
std::optional<RoomKind> GetRoomKind(const net::RoomOptions& options) {
    const RoomProperties& properties = options.Properties;
    // A missing mode equals no int, so isDuel is false then. Two missing modes would compare equal
    // in isRanked, but isDuel rules that out.
    const std::optional<int> mode = FindIntProperty(properties, RoomKeys::GameMode);
    const bool isDuel = options.MaxPlayers == GameConfigurations::MatchPlayers &&
                        (mode == int(GameMode::Multiplayer_Classic) || mode == int(GameMode::Multiplayer_Skill));
    const bool isRanked = options.Plugins == std::vector<std::string>{RoomKeys::PvpPlugin} &&
                          mode == FindIntProperty(properties, RoomKeys::LobbyMode);
    const bool isFriendly =
        options.Plugins.empty() && !properties.contains(RoomKeys::LobbyMode) && !properties.contains(RoomKeys::Elo);
    const bool isSmall = properties.size() <= kMaxProperties && options.LobbyProperties.size() <= kMaxProperties &&
                         std::ranges::all_of(properties, IsSmall);
    if (!isDuel || !isSmall || !(isRanked || isFriendly))
        return std::nullopt;
    return RoomKind{static_cast<GameMode>(*mode), isRanked};
}

void Define(Registry& registry) {
    registry.Service(net::kRoomService, [](Backend& backend) { return std::make_unique<RoomService>(backend); });
}

const Topic RoomsTopic("rooms", Define);

/// Whether two reads of the lobby would show its players the same.
bool IsSameList(const std::vector<ListedRoom>& one, const std::vector<ListedRoom>& other) {
    return std::ranges::equal(one, other, [](const ListedRoom& a, const ListedRoom& b) {
        return a.Name == b.Name && a.Players == b.Players && a.Properties == b.Properties;
    });
}

} // namespace

RoomService::RoomService(Backend& backend) : m_Backend(backend) {
    const Settings& settings = backend.GetWorld().Setup;
    // Without a shared database m_Directory stays null, which the methods below take to mean that
    // this server's own rooms are the whole lobby.
    if (IsSharedAddress(settings.Database)) {
        m_Directory = std::make_unique<SharedLobby>(settings);
    }
}

PvpPlugin::Time RoomService::Now() const {
    return m_Backend.GetWorld().Setup.Clock();
}

int RoomService::Timestamp() const {
    return net::ToTimestamp(std::chrono::duration_cast<std::chrono::milliseconds>(Now().time_since_epoch()));
}

void RoomService::OnOpened(const PeerRef& peer) {
    // The guest keeps a reference to m_Addressees, so that vector may be emptied but has to
    // outlive the guests.
    m_Guests.emplace(peer, RoomGuest{.Peer = peer, .Addressees = m_Addressees, .LastHeard = Now()});
}

void RoomService::OnMessage(const PeerRef& peer, std::string message) {
    const auto found = m_Guests.find(peer);
    if (found == m_Guests.end()) {
        return;
    }
    std::optional<net::RoomRequests> requests = net::DecodeRoomRequests(message);
    if (!requests || requests->empty()) {
        return Dismiss(peer);
    }
    found->second.LastHeard = Now();
    // Dismiss erases the guest that `found` points to, so the run of requests has to end there.
    // Admit may dismiss another guest meanwhile; that leaves `found` valid, as erasing from a
    // std::map keeps the other iterators.
    for (auto& [request, args] : *requests) {
        if (!Handle(found->second, request, std::move(args))) {
            return Dismiss(peer);
        }
    }
}

void RoomService::OnClosed(const PeerRef& peer) {
    Dismiss(peer);
}

bool RoomService::Handle(RoomGuest& guest, RoomRequest request, RoomValues args) {
    // Until a Hello has brought a valid token, any other request, even a ping, ends the
    // connection. Once admitted, a second Hello does the same.
    if (guest.PlayerId.empty()) {
        return request == RoomRequest::Hello && Admit(guest, args[0].Text(), args[1].Text());
    }
    switch (request) {
    case RoomRequest::Hello:
        return false;
    case RoomRequest::Ping:
        guest.Tell(RoomNotice::Pong, {args[0], Timestamp()});
        return true;
    case RoomRequest::JoinLobby:
        // A request that does not fit, such as a repeated one or one from inside a room, is passed
        // over without an answer, and the guest stays.
        if (!guest.InRoom && args[0].Text() == RoomKeys::Lobby && guest.Lobby.empty()) {
            guest.Lobby = args[0].Text();
            m_Backend.Searchers().insert(guest.PlayerId);
            guest.Tell(RoomNotice::JoinedLobby);
            TellRoomList(guest);
        }
        return true;
    case RoomRequest::CreateRoom:
        CreateRoom(
            guest, args[0].Text(),
            {args[1].Int(), UnpackProperties(args[2]), args[3].ListOf<std::string>(), args[4].ListOf<std::string>()});
        return true;
    case RoomRequest::JoinRandomRoom:
        JoinRandomRoom(guest, args[0].Text(), args[2].Text());
        return true;
    case RoomRequest::JoinRoom:
        JoinRoom(guest, args[0].Text(), args[1].Text());
        return true;
    case RoomRequest::LeaveRoom:
        LeaveRoom(guest);
        return true;
    case RoomRequest::SetNickName:
        SetNickName(guest, args[0].Text());
        return true;
    default:
        if (guest.InRoom) {
            // Any of these requests may end the duel, so the result is collected after each one. A
            // change of visibility alters the list, which the next Update then shares.
            guest.InRoom->Handle(guest, request, std::move(args), Now());
            CollectResult(*guest.InRoom);
            m_HasListChanged |= request == RoomRequest::SetVisible;
        }
        return true;
    }
}

bool RoomService::Admit(RoomGuest& guest, const std::string& playerId, const std::string& token) {
    bool isHolder = false;
    m_Backend.Transact([&](Context& context) { isHolder = FindTokenHolder(context, playerId, token).has_value(); });
    if (!isHolder) {
        return false;
    }
    // One connection each, so that nobody can duel themselves.
    if (const auto earlier = m_PeerOfPlayer.find(playerId); earlier != m_PeerOfPlayer.end()) {
        // This has to come before the new entry is made: Dismiss erases the player from
        // m_PeerOfPlayer and from the searchers, and would otherwise take the new connection's
        // entry with it.
        Dismiss(earlier->second);
    }
    m_PeerOfPlayer[playerId] = guest.Peer;
    guest.PlayerId = playerId;
    const size_t rooms = m_Directory ? ListSharedLobby().size() : m_Waiting.size();
    guest.Tell(RoomNotice::Welcome, {Timestamp(), static_cast<int>(rooms)});
    return true;
}

// The player chose it, so it is held as text alone, under the rules of a display name; one that breaks them leaves
// the earlier one.
void RoomService::SetNickName(RoomGuest& guest, const std::string& name) {
    using GameConfigurations::MaxNameLength, GameConfigurations::MinNameLength;
    const int length = TextParsing::CountCharacters(name);
    if (length >= MinNameLength && length <= MaxNameLength && !NameRules::FindFault(name)) {
        guest.NickName = name;
    }
}

void RoomService::CreateRoom(RoomGuest& guest, const std::string& lobby, net::RoomOptions options) {
    const std::optional<RoomKind> kind = GetRoomKind(options);
    if (!kind || guest.InRoom || lobby != RoomKeys::Lobby) {
        return guest.Tell(RoomNotice::CreateFailed);
    }
    Duelist creator = LookUp(guest, kind->Mode);
    if (kind->IsRanked) {
        // Whatever rating the client sent is overwritten, so that a search cannot be drawn to a
        // false one.
        options.Properties[RoomKeys::Elo] = creator.Rating;
    }

    const ConfigurationData config = Json::parse(m_Backend.GetWorld().Defined.TitleData.at("config"));
    const PvpPlugin plugin(kind->Mode, std::chrono::seconds(config.TurnDuration), kind->IsRanked);
    // Names are shown to players and joined by, so those of the servers that share a lobby must differ.
    const std::string name = m_Directory ? fmt::format("duel-{}-{}", m_Directory->GetTag(), ++m_RoomsMade)
                                         : fmt::format("duel-{}", ++m_RoomsMade);
    m_Waiting.push_back(std::make_shared<Room>(name, lobby, std::move(options), plugin));
    Seat(guest, m_Waiting.back(), std::move(creator));
}

void RoomService::JoinRandomRoom(RoomGuest& guest, const std::string& lobby, const std::string& filterText) {
    const std::optional<RoomFilter> filter = RoomFilter::Parse(filterText);
    // The captures are copies, since SharedLobby may keep the wish and run it on its worker thread
    // after this call. A text that does not parse leaves no filter; then no room matches and the
    // guest hears JoinFailed.
    JoinWaitingRoom(guest, [filter, lobby](const ListedRoom& room) {
        return filter && room.IsRanked && room.Lobby == lobby && filter->Matches(room.Properties);
    });
}

void RoomService::JoinRoom(RoomGuest& guest, const std::string& lobby, const std::string& name) {
    // Only a room that the lobby would list: a hidden or full one is not opened to whoever knows its name. A ranked
    // room is met by a search alone, or a player could pick the opponent whose rating they take.
    JoinWaitingRoom(guest, [lobby, name](const ListedRoom& room) {
        return !room.IsRanked && room.Lobby == lobby && room.Name == name;
    });
}

void RoomService::JoinWaitingRoom(RoomGuest& guest, const Wish& isWanted) {
    if (guest.InRoom || guest.IsLookingElsewhere) {
        return guest.Tell(RoomNotice::JoinFailed);
    }
    const auto found = std::ranges::find_if(
        m_Waiting, [&](const std::shared_ptr<Room>& room) { return room->IsOpen() && isWanted(room->Listing()); });
    if (found != m_Waiting.end()) {
        // Copied before the erase, which would otherwise let go of the room. It leaves the list
        // now, as its second player is about to be seated.
        const std::shared_ptr<Room> room = *found;
        m_Waiting.erase(found);
        if (room->Plugin().IsRanked()) {
            TellOfASettledDay(*room, guest);
        }
        Seat(guest, room, LookUp(guest, room->Plugin().Mode()));
        return;
    }
    if (m_Directory) {
        // Holds off a second search until TellFound has the answer. The guest can still create a
        // room meanwhile.
        guest.IsLookingElsewhere = true;
        return m_Directory->Find(guest.Peer, isWanted);
    }
    guest.Tell(RoomNotice::JoinFailed);
}

// The player asks the holder again, which then finds the room among its own.
void RoomService::TellFound() {
    for (const auto& [peer, address] : m_Directory->TakeFound()) {
        const auto found = m_Guests.find(peer);
        // The mark is cleared even for a guest who has made a room in the meantime, or they could
        // join nothing later on. For such a guest the answer itself is dropped.
        if (found == m_Guests.end() || !std::exchange(found->second.IsLookingElsewhere, false) ||
            found->second.InRoom) {
            continue;
        }
        if (address.empty()) {
            found->second.Tell(RoomNotice::JoinFailed);
        } else {
            found->second.Tell(RoomNotice::Redirect, {address});
        }
    }
}

// The settlement checks again; this is for both end screens to say why nothing was won or lost.
void RoomService::TellOfASettledDay(Room& room, const RoomGuest& joiner) {
    bool isSettled = false;
    m_Backend.Transact(
        [&](Context& context) { isSettled = HaveSettledTheirDay(context, room.GetFirstPlayerId(), joiner.PlayerId); });
    if (isSettled) {
        room.Announce(RoomKeys::Unrated, 1);
    }
}

Duelist RoomService::LookUp(const RoomGuest& guest, GameMode mode) {
    Duelist duelist;
    m_Backend.Transact([&](Context& context) {
        const Player player = context.GetPlayer(guest.PlayerId);
        duelist = {player.Id(), player.GetAccountInfo().DisplayName, GetRating(player, mode)};
    });
    return duelist;
}

void RoomService::Seat(RoomGuest& guest, const std::shared_ptr<Room>& room, Duelist duelist) {
    // Out of the lobby, so that Update sends them no more room lists until they join it again.
    guest.Lobby.clear();
    guest.InRoom = room;
    room->Enter(guest, std::move(duelist), Now());
    // This holds once a second player comes in. A creator is the first player themselves, so they
    // remain a searcher while they wait, if they were one.
    if (!room->GetFirstPlayerId().empty() && room->GetFirstPlayerId() != guest.PlayerId) {
        m_Backend.Searchers().erase(room->GetFirstPlayerId());
        m_Backend.Searchers().erase(guest.PlayerId);
    }
    m_HasListChanged = true;
}

void RoomService::LeaveRoom(RoomGuest& guest) {
    // Emptying InRoom first makes a second call do nothing, and the local pointer keeps the room
    // alive until its result is collected and it is off the list.
    if (const std::shared_ptr<Room> room = std::exchange(guest.InRoom, nullptr)) {
        room->Leave(guest);
        CollectResult(*room);
        // Only a room that still waits alters the lobby; one whose second player was seated has
        // already left m_Waiting.
        m_HasListChanged |= std::erase(m_Waiting, room) > 0;
    }
}

// The peer is taken by value, because Admit passes the very entry of m_PeerOfPlayer that is erased
// here before the peer is closed. LeaveRoom comes first, as it needs the guest and may yield a
// result. A later OnClosed for the same peer finds no guest and returns.
void RoomService::Dismiss(PeerRef peer) {
    const auto found = m_Guests.find(peer);
    if (found == m_Guests.end()) {
        return;
    }
    LeaveRoom(found->second);
    m_Backend.Searchers().erase(found->second.PlayerId);
    m_PeerOfPlayer.erase(found->second.PlayerId);
    m_Guests.erase(found);
    peer->Close();
}

void RoomService::CollectResult(Room& room) {
    if (std::optional<DuelRecord> result = room.Plugin().TakeResult()) {
        m_Unsettled.push_back(std::move(*result));
    }
    if (m_Unsettled.size() > kMaxUnsettled) {
        LogError("Dropped the oldest result of a duel, as the database has been away for too long");
        m_Unsettled.pop_front();
    }
}

void RoomService::Update() {
    DismissTheOverdue();
    // Before anybody hears of a result, so that they never read a rating from before it.
    SettleResults();

    const bool hasListChanged = std::exchange(m_HasListChanged, false);
    // ShareLobby stands first so that it runs each time; the other way round, a change of this
    // server's list would skip the sharing of that very change.
    if (ShareLobby(hasListChanged) || hasListChanged) {
        for (auto& [peer, guest] : m_Guests) {
            if (!guest.Lobby.empty()) {
                TellRoomList(guest);
            }
        }
    }
    // The exchange leaves the same vector, now empty, for the guests' references. Tell adds a peer
    // only when its outbox is empty, so both have to be emptied together here. A guest dismissed
    // since then is skipped, and their notices are gone.
    for (const PeerRef& peer : std::exchange(m_Addressees, {})) {
        if (const auto found = m_Guests.find(peer); found != m_Guests.end()) {
            peer->Send(net::Encode(std::exchange(found->second.Outbox, {})));
        }
    }
}

void RoomService::DismissTheOverdue() {
    const PvpPlugin::Time now = Now();
    // The absolute difference lets the sweeps go on when the clock has been set back.
    if (std::chrono::abs(now - m_LastSweep) < kSweepInterval) {
        return;
    }
    m_LastSweep = now;
    // Gathered first, since Dismiss erases from the map that the loop walks.
    std::vector<PeerRef> overdue;
    for (const auto& [peer, guest] : m_Guests) {
        const bool isStalling = guest.InRoom && guest.InRoom->Plugin().IsStalling(guest.InRoom->GetActor(guest), now);
        if (isStalling || now - guest.LastHeard > net::kRoomSilenceLimit) {
            overdue.push_back(peer);
        }
    }
    for (const PeerRef& peer : overdue) {
        Dismiss(peer);
    }
}

void RoomService::SettleResults() {
    // Goes oldest first. A StorageError leaves the result at the front for the next Update;
    // another exception is logged and the result dropped, or it would block those behind it.
    while (!m_Unsettled.empty()) {
        try {
            m_Backend.Transact([this](Context& context) { SettleDuel(context, m_Unsettled.front()); });
        } catch (const StorageError&) {
            return;
        } catch (const std::exception& error) {
            LogError(fmt::format("A duel could not be settled: {}", error.what()));
        }
        m_Unsettled.pop_front();
    }
}

bool RoomService::ShareLobby(bool hasListChanged) {
    if (!m_Directory) {
        return false;
    }
    // Called without a change too, as it also passes on the time and keeps the beat going.
    m_Directory->Update(Now(), hasListChanged ? std::optional(ListOwnRooms()) : std::nullopt);
    if (hasListChanged) {
        // Its players hear of a change only once the others can find it: one who is told that a room is made may
        // send a friend to it through another server at once. While the database is away, not for long.
        m_Directory->WaitIdle(kLongestShare);
    }
    TellFound();
    std::optional<std::vector<ListedRoom>> lobby = m_Directory->TakeLobby();
    // The exchange stores the new list and hands over the old one. The second argument is a
    // reference that is read only inside IsSameList, so it shows the new list by then. No value
    // means that nothing has been read since the last call.
    return lobby && !IsSameList(std::exchange(m_SharedLobby, std::move(*lobby)), m_SharedLobby);
}

// Goes from the player to the peer to the guest. The pointer does not own the room, so it holds
// only while a guest or the waiting list still does.
const Room* RoomService::FindRoomOf(const std::string& playerId) const {
    const auto peer = m_PeerOfPlayer.find(playerId);
    const auto guest = peer != m_PeerOfPlayer.end() ? m_Guests.find(peer->second) : m_Guests.end();
    return guest != m_Guests.end() ? guest->second.InRoom.get() : nullptr;
}

void RoomService::WaitForLobby() {
    if (m_Directory) {
        m_Directory->WaitIdle();
    }
}

std::vector<ListedRoom> RoomService::ListOwnRooms() const {
    std::vector<ListedRoom> rooms;
    for (const std::shared_ptr<Room>& room : m_Waiting) {
        if (room->IsOpen()) {
            rooms.push_back(room->Listing());
        }
    }
    return rooms;
}

// This server's rooms as they are now, and the others' as last read, so that a change here is shown at once.
std::vector<ListedRoom> RoomService::ListSharedLobby() const {
    std::vector<ListedRoom> rooms = ListOwnRooms();
    // This server's own rooms carry no address, so they are left out of the last read and not
    // listed twice.
    std::ranges::copy_if(m_SharedLobby, std::back_inserter(rooms),
                         [](const ListedRoom& room) { return !room.Address.empty(); });
    std::ranges::sort(rooms, [](const ListedRoom& one, const ListedRoom& other) {
        return std::tie(one.Opened, one.Name) < std::tie(other.Opened, other.Name);
    });
    return rooms;
}

void RoomService::TellRoomList(RoomGuest& guest) const {
    const std::vector<ListedRoom> rooms = m_Directory ? ListSharedLobby() : ListOwnRooms();
    RoomValues listed;
    for (size_t i = 0; i < rooms.size() && listed.size() < kMaxListedRooms; ++i) {
        if (rooms[i].Lobby == guest.Lobby) {
            listed.push_back(rooms[i].Describe());
        }
    }
    // The count may exceed the entries: with 35 shared rooms in the guest's lobby, 20 are
    // described and the count says 35.
    const size_t count = m_Directory ? rooms.size() : m_Waiting.size();
    guest.Tell(RoomNotice::RoomList, {static_cast<int>(count), listed});
}

} // namespace server

#include "contract/GameStatics.h"
#include "contract/social/FriendList.h"
#include "server/frame/Context.h"
#include "server/player/Pacing.h"

namespace server {
namespace {

using enum BackendErrorCode;
using GameStatics::KEY_TAG_FRIEND_CONFIRMED, GameStatics::KEY_TAG_FRIEND_REQUEST;

/// On the list of the one who asked.
constexpr const char* kTagAsked = "requestee";
/// Of those that a player has sent, and of those that a player has received.
constexpr int kMaxOpenRequests = 50;

/// An open request made at this time or before has expired.
std::int64_t GetExpiryCutoff(Context& call) {
    return call.UnixTime() - std::chrono::seconds(call.GetContent().Get<PlayPacing>().FriendRequestLifetime).count();
}

/// Drops the player's open requests, sent and received, that have expired.
void DropExpiredRequests(Context& call, const std::string& playerId) {
    call.Sql().Execute("DELETE FROM friends WHERE tag IN (?, ?) AND since <= ? AND (player_id = ? OR friend_id = ?)",
                       kTagAsked, KEY_TAG_FRIEND_REQUEST, GetExpiryCutoff(call), playerId, playerId);
}

/// Takes each player off the other's list.
void Unlink(Context& call, const std::string& first, const std::string& second) {
    call.Sql().Execute(
        "DELETE FROM friends WHERE (player_id = ? AND friend_id = ?) OR (player_id = ? AND friend_id = ?)", first,
        second, second, first);
}

// Each pair has two rows, one on either player's list.
constexpr const char* kTables = R"(
    CREATE TABLE friends (
        player_id TEXT NOT NULL REFERENCES players, friend_id TEXT NOT NULL REFERENCES players, tag TEXT NOT NULL,
        since BIGINT NOT NULL, PRIMARY KEY (player_id, friend_id));
)";

/// The caller and the other player that a call names.
class Pair {
public:
    explicit Pair(Context& call)
        : m_Call(call), m_Me(call.Caller().Id()), m_Other(call.GetPlayer(call.Args().Text("friendBackendId")).Id()) {
        Require(m_Me != m_Other, InvalidParams, "You cannot add yourself");
        DropExpiredRequests(call, m_Me);
        DropExpiredRequests(call, m_Other);
    }

    /// What the other is on the caller's list; empty for a stranger.
    std::string GetTag() const {
        return m_Call.Sql()
            .QueryValue("SELECT tag FROM friends WHERE player_id = ? AND friend_id = ?", m_Me, m_Other)
            .Text();
    }

    void Ask() {
        RequireRoomForMyFriend();
        Require(Count(m_Me, kTagAsked) < kMaxOpenRequests, LimitExceeded, "Too many requests are waiting");
        // Strangers who fill a player's requests must not shut out a friend: the oldest gives way.
        if (Count(m_Other, KEY_TAG_FRIEND_REQUEST) >= kMaxOpenRequests)
            DropOldestRequestTo(m_Other);
        SetTags(kTagAsked, KEY_TAG_FRIEND_REQUEST);
    }

    void Confirm() {
        RequireRoomForMyFriend();
        Require(Count(m_Other, KEY_TAG_FRIEND_CONFIRMED) < FriendList::MaxFriends, LimitExceeded,
                "Their friend list is full");
        SetTags(KEY_TAG_FRIEND_CONFIRMED, KEY_TAG_FRIEND_CONFIRMED);
    }

    void Part() { Unlink(m_Call, m_Me, m_Other); }

private:
    int Count(const std::string& playerId, const char* tag) const {
        return m_Call.Sql()
            .QueryValue("SELECT COUNT(*) FROM friends WHERE player_id = ? AND tag = ?", playerId, tag)
            .Int();
    }

    void DropOldestRequestTo(const std::string& playerId) {
        const std::string sender = m_Call.Sql()
                                       .QueryValue("SELECT friend_id FROM friends WHERE player_id = ? AND tag = ? "
                                                   "ORDER BY since, friend_id LIMIT 1",
                                                   playerId, KEY_TAG_FRIEND_REQUEST)
                                       .Text();
        Unlink(m_Call, playerId, sender);
    }

    void RequireRoomForMyFriend() const {
        Require(Count(m_Me, KEY_TAG_FRIEND_CONFIRMED) < FriendList::MaxFriends, LimitExceeded, "Friend list is full");
    }

    void SetTags(const char* onMyList, const char* onTheirList) {
        Part();
        m_Call.Sql().Execute("INSERT INTO friends VALUES (?, ?, ?, ?), (?, ?, ?, ?)", m_Me, m_Other, onMyList,
                             m_Call.UnixTime(), m_Other, m_Me, onTheirList, m_Call.UnixTime());
    }

    Context& m_Call;
    std::string m_Me;
    std::string m_Other;
};

Json SendFriendRequest(Context& call) {
    Pair pair(call);
    const std::string tag = pair.GetTag();
    // Two players who ask each other have both agreed.
    if (tag == KEY_TAG_FRIEND_REQUEST) {
        pair.Confirm();
    } else {
        Require(tag.empty(), AlreadyExists, "Already added");
        pair.Ask();
    }
    return Success();
}

Json AcceptFriendRequest(Context& call) {
    Pair pair(call);
    Require(pair.GetTag() == KEY_TAG_FRIEND_REQUEST, NotFound, "There is no such request");
    pair.Confirm();
    return Success();
}

Json DenyFriendRequest(Context& call) {
    Pair(call).Part();
    return Success();
}

Json GetFriends(Context& call) {
    FriendList list;
    for (const Row& row : call.Sql().Query("SELECT friend_id, tag FROM friends WHERE player_id = ? "
                                           "AND (tag = ? OR since > ?) ORDER BY since, friend_id",
                                           call.Caller().Id(), KEY_TAG_FRIEND_CONFIRMED, GetExpiryCutoff(call))) {
        list.Friends.push_back({Player(call, row[0].Text()).GetProfile(), {row[1].Text()}});
    }
    return list;
}

void Define(Registry& registry) {
    registry.Migration(1, kTables);
    registry.GetContent().Get<PlayPacing>();
    registry.ServerFunction(BackendFunctions::SendFriendRequest, SendFriendRequest);
    registry.ServerFunction(BackendFunctions::AcceptFriendRequest, AcceptFriendRequest);
    registry.ServerFunction(BackendFunctions::DenyFriendRequest, DenyFriendRequest);
    registry.Query(BackendOperations::GetFriends, GetFriends);
}

const Topic FriendsTopic("friends", Define);

} // namespace
} // namespace server

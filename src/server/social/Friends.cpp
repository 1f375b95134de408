/*
 * Keeps friendships and friend requests as pairs of rows, one on either player's list, and answers
 * the calls that change or list them. A handler builds a Pair from the call, reads the tag on the
 * caller's list to see where the two stand, and then asks, confirms or parts. Asking and
 * confirming write both rows through one method, so the two lists change together, and their
 * limits are counted before anything is written.
 */
#include "contract/GameStatics.h"
#include "contract/social/FriendList.h"
#include "server/frame/Context.h"

namespace server {
namespace {

using enum BackendErrorCode;
using GameStatics::KEY_TAG_FRIEND_CONFIRMED, GameStatics::KEY_TAG_FRIEND_REQUEST;

/// On the list of the one who asked.
constexpr const char* kTagAsked = "requestee";
/// Of those that a player has sent, and of those that a player has received.
constexpr int kMaxOpenRequests = 50;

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
    }

    /// What the other is on the caller's list; empty for a stranger.
    std::string GetTag() const {
        return m_Call.Sql()
            .QueryValue("SELECT tag FROM friends WHERE player_id = ? AND friend_id = ?", m_Me, m_Other)
            .Text();
    }

    // When A asks B, A's row for B gets "requestee" and B's row for A gets the request tag. A
    // player with 49 open requests on their side can take one more, one with 50 cannot. Callers
    // make sure that the pair has no rows yet, since SetTags would replace even a confirmed
    // friendship.
    void Ask() {
        RequireRoomForMyFriend();
        Require(Count(m_Me, kTagAsked) < kMaxOpenRequests && Count(m_Other, KEY_TAG_FRIEND_REQUEST) < kMaxOpenRequests,
                LimitExceeded, "Too many requests are waiting");
        SetTags(kTagAsked, KEY_TAG_FRIEND_REQUEST);
    }

    // Both lists need a free place, since each gets a confirmed row. Pending rows carry other tags
    // and take no place until now.
    void Confirm() {
        RequireRoomForMyFriend();
        Require(Count(m_Other, KEY_TAG_FRIEND_CONFIRMED) < FriendList::MaxFriends, LimitExceeded,
                "Their friend list is full");
        SetTags(KEY_TAG_FRIEND_CONFIRMED, KEY_TAG_FRIEND_CONFIRMED);
    }

    void Part() {
        m_Call.Sql().Execute("DELETE FROM friends WHERE (player_id = ? AND friend_id = ?) "
                             "OR (player_id = ? AND friend_id = ?)",
                             m_Me, m_Other, m_Other, m_Me);
    }

private:
    int Count(const std::string& playerId, const char* tag) const {
        return m_Call.Sql()
            .QueryValue("SELECT COUNT(*) FROM friends WHERE player_id = ? AND tag = ?", playerId, tag)
            .Int();
    }

    void RequireRoomForMyFriend() const {
        Require(Count(m_Me, KEY_TAG_FRIEND_CONFIRMED) < FriendList::MaxFriends, LimitExceeded, "Friend list is full");
    }

    void SetTags(const char* onMyList, const char* onTheirList) {
        // The two ids are the primary key, so the old rows have to go before new ones can be
        // inserted. The new rows also restart `since`, which GetFriends sorts by.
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
    // Only the player who was asked holds this tag. The asker's own row says "requestee", so
    // nobody can accept a request of their own.
    Require(pair.GetTag() == KEY_TAG_FRIEND_REQUEST, NotFound, "There is no such request");
    pair.Confirm();
    return Success();
}

// Deletes both rows whatever their tags: this turns down a received request, withdraws a sent one
// or ends a friendship, and succeeds when there is nothing to delete.
Json DenyFriendRequest(Context& call) {
    Pair(call).Part();
    return Success();
}

Json GetFriends(Context& call) {
    FriendList list;
    // Pending rows are listed beside confirmed ones, and the tag sent with each tells them apart.
    for (const Row& row : call.Sql().Query("SELECT friend_id, tag FROM friends WHERE player_id = ? "
                                           "ORDER BY since, friend_id",
                                           call.Caller().Id())) {
        list.Friends.push_back({Player(call, row[0].Text()).GetProfile(), {row[1].Text()}});
    }
    return list;
}

void Define(Registry& registry) {
    registry.Migration(1, kTables);
    registry.ServerFunction(BackendFunctions::SendFriendRequest, SendFriendRequest);
    registry.ServerFunction(BackendFunctions::AcceptFriendRequest, AcceptFriendRequest);
    registry.ServerFunction(BackendFunctions::DenyFriendRequest, DenyFriendRequest);
    registry.Query(BackendOperations::GetFriends, GetFriends);
}

const Topic FriendsTopic("friends", Define);

} // namespace
} // namespace server

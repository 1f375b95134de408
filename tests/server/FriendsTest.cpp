/*
 * Checks friend requests, the limit on friends and what one player may read of another.
 * Friendships are driven by calls made as one player and naming the other, and the result is read
 * from the tags in each side's own list. A request must exist before it can be accepted, and
 * either side's removal clears both lists.
 */
#include "contract/social/FriendList.h"
#include "support/ServerFixture.h"

using namespace testing;
using namespace BackendFunctions;
using enum BackendErrorCode;

namespace {

class FriendsTest : public ServerFixture {
protected:
    BackendErrorCode Do(const LoginResult& caller, const char* function, const LoginResult& other) {
        return ErrorAs(caller, function, {{"friendBackendId", other.BackendId}});
    }

    // Joins the tags of all entries into one list, so a single expected tag also proves that there
    // is just one tagged friend.
    std::vector<std::string> TagsOf(const LoginResult& player) {
        std::vector<std::string> tags;
        // The outer Json copies the list, since a reference into the temporary answer would not
        // outlive the loop's setup.
        for (const Json& entry : Json(CallAs(player, BackendOperations::GetFriends)["Friends"]))
            for (const Json& tag : entry["Tags"])
                tags.push_back(tag);
        return tags;
    }
};

TEST_F(FriendsTest, OnlyTheOneWhoWasAskedCanAgreeAndEitherCanEndIt) {
    const LoginResult other = LogIn("other");
    EXPECT_EQ(Do(m_Player, SendFriendRequest, m_Player), InvalidParams);
    EXPECT_EQ(Do(m_Player, AcceptFriendRequest, other), NotFound);

    Do(m_Player, SendFriendRequest, other);
    EXPECT_THAT(TagsOf(other), ElementsAre("requester"));
    EXPECT_EQ(Do(m_Player, AcceptFriendRequest, other), NotFound);
    EXPECT_EQ(Do(m_Player, SendFriendRequest, other), AlreadyExists);

    Do(other, AcceptFriendRequest, m_Player);
    EXPECT_THAT(TagsOf(m_Player), ElementsAre("confirmed"));
    EXPECT_THAT(TagsOf(other), ElementsAre("confirmed"));

    Do(m_Player, RemoveFriend, other);
    EXPECT_THAT(TagsOf(m_Player), IsEmpty());
    EXPECT_THAT(TagsOf(other), IsEmpty());
}

TEST_F(FriendsTest, NeitherSideGetsMoreThanFortyFriends) {
    const LoginResult asked = LogIn("asked");
    const LoginResult asking = LogIn("asking");
    // One request goes out and one comes in before the places fill up, so both can be tried at the
    // limit.
    Do(m_Player, SendFriendRequest, asked);
    Do(asking, SendFriendRequest, m_Player);
    for (int i = 0; i < FriendList::MaxFriends; ++i) {
        // Requests that cross make friends too.
        const LoginResult other = LogIn("friend" + std::to_string(i));
        Do(other, SendFriendRequest, m_Player);
        Do(m_Player, SendFriendRequest, other);
    }
    EXPECT_EQ(Do(m_Player, AcceptFriendRequest, asking), LimitExceeded);
    // The one accepting has room here. The refusal comes from the full list of the player who
    // asked.
    EXPECT_EQ(Do(asked, AcceptFriendRequest, m_Player), LimitExceeded);
    EXPECT_EQ(Do(m_Player, SendFriendRequest, LogIn("new")), LimitExceeded);
    // Denying takes no place, so it still works with a full list.
    EXPECT_EQ(Do(m_Player, DenyFriendRequest, asking), None);
}

TEST_F(FriendsTest, OfAnotherPlayersRecordsOnlyGearAndLookCanBeRead) {
    Prepare({{"ReadOnlyData", {{"equipment", "1001x0_"}, {"tickets", "3"}}}});
    const LoginResult other = LogIn("other");
    // The record asked for is m_Player's, whoever the caller is.
    const auto ask = [&](const char* key) { return Json{{"BackendId", m_Player.BackendId}, {"Keys", {key}}}; };
    EXPECT_EQ(CallAs(other, BackendOperations::GetUserReadOnlyData, ask("equipment"))["Data"]["equipment"], "1001x0_");
    EXPECT_EQ(ErrorAs(other, BackendOperations::GetUserReadOnlyData, ask("tickets")), NotAllowed);
    EXPECT_EQ(Call(BackendOperations::GetUserReadOnlyData, ask("tickets"))["Data"]["tickets"], "3");
}

} // namespace

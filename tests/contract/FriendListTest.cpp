/*
 * Reads friend entries from JSON and checks how their tags decide between friend, open request and
 * neither.
 */
#include "contract/social/FriendList.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

TEST(FriendListTest, AConfirmedEntryIsAFriendWhateverElseItCarries) {
    // The third case matters most: "confirmed" outweighs "requester", so an accepted request no
    // longer shows as open.
    const struct {
        nlohmann::json Tags;
        bool IsFriend;
        bool IsRequest;
    } cases[] = {{{"confirmed"}, true, false},
                 {{"requester"}, false, true},
                 {{"requester", "confirmed"}, true, false},
                 {{"asked"}, false, false},
                 {nlohmann::json::array(), false, false}};
    for (const auto& [tags, isFriend, isRequest] : cases) {
        const auto entry = nlohmann::json({{"Profile", nlohmann::json::object()}, {"Tags", tags}}).get<FriendInfo>();
        EXPECT_EQ(entry.IsFriend(), isFriend) << tags;
        EXPECT_EQ(entry.IsRequest(), isRequest) << tags;
    }
}

} // namespace

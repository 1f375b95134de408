/*
 * Tells a friend list's entries apart by their tags, and gives them their JSON form.
 */
#include "contract/social/FriendList.h"

#include "contract/GameStatics.h"

#include <algorithm>

#include <nlohmann/json.hpp>

DEFINE_JSON_RECORD(FriendInfo, Profile, Tags);
DEFINE_JSON_RECORD(FriendList, Friends);

bool FriendInfo::IsFriend() const {
    return std::ranges::find(Tags, GameStatics::KEY_TAG_FRIEND_CONFIRMED) != Tags.end();
}

// An entry that carries both tags is a friend.
bool FriendInfo::IsRequest() const {
    return !IsFriend() && std::ranges::find(Tags, GameStatics::KEY_TAG_FRIEND_REQUEST) != Tags.end();
}

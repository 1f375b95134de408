#include "contract/social/FriendList.h"

#include "contract/GameStatics.h"

#include <nlohmann/json.hpp>

DEFINE_JSON_RECORD(FriendInfo, Profile, Tag);
DEFINE_JSON_RECORD(FriendList, Friends);

bool FriendInfo::IsFriend() const {
    return Tag == GameStatics::KEY_TAG_FRIEND_CONFIRMED;
}

bool FriendInfo::IsRequest() const {
    return Tag == GameStatics::KEY_TAG_FRIEND_REQUEST;
}

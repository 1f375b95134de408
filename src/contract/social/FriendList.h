#pragma once

#include "contract/BackendRecords.h"

#include <string>
#include <vector>

/// One entry of a friend list: a friend, somebody who asked to be one, or somebody who was asked.
struct FriendInfo {
    PlayerProfile Profile;
    std::vector<std::string> Tags;

    bool IsFriend() const;
    bool IsRequest() const;
};
DECLARE_JSON_RECORD(FriendInfo);

/// A player's friend list, oldest entry first.
struct FriendList {
    static constexpr int MaxFriends = 40;

    std::vector<FriendInfo> Friends;
};
DECLARE_JSON_RECORD(FriendList);

#pragma once

#include "contract/social/FriendList.h"
#include "engine/scene/Component.h"
#include "session/gateway/CloudAnswer.h"

/// The calls that keep the friend lists. None is sent again, and each ends in one of its callbacks, except when the
/// session has been refused: then neither runs, and the game asks for a new login, since an answer that the server
/// refused would otherwise be reported to the player as a success.
class BackendFriends : public Component {
public:
    void SendFriendRequest(const std::string& backendFriendId, AnswerCallback onResult, ErrorCallback onFailed);
    void AcceptFriendRequest(const std::string& backendFriendId, AnswerCallback onResult, ErrorCallback onFailed);
    void DenyFriendRequest(const std::string& backendFriendId, AnswerCallback onResult, ErrorCallback onFailed);
    /// Through the same function as a denial, which takes the entry away on both sides.
    void RemoveFriend(const std::string& backendFriendId, AnswerCallback onResult, ErrorCallback onFailed);
    void GetFriends(Callback<const FriendList&> onSuccess, ErrorCallback onFailed);
};

/*
 * Sends the player's friend actions to the server through BackendAPI and hands the outcome to the
 * caller's callbacks. It keeps no list of its own: after a change the caller must adjust its copy
 * or call GetFriends again.
 */
#include "social/friends/BackendFriends.h"

#include "contract/BackendFunctions.h"
#include "session/gateway/BackendAPI.h"

#include <nlohmann/json.hpp>

namespace {

// The three server functions used here take the same single argument, so a function that needs
// another one cannot go through this helper.
void Request(const char* function, const std::string& backendFriendId, AnswerCallback onResult,
             ErrorCallback onFailed) {
    Find<BackendAPI>()->CallQuietly(function, {{"friendBackendId", backendFriendId}}, std::move(onResult),
                                    std::move(onFailed));
}

} // namespace

void BackendFriends::SendFriendRequest(const std::string& backendFriendId, AnswerCallback onResult,
                                       ErrorCallback onFailed) {
    Request(BackendFunctions::SendFriendRequest, backendFriendId, std::move(onResult), std::move(onFailed));
}

void BackendFriends::AcceptFriendRequest(const std::string& backendFriendId, AnswerCallback onResult,
                                         ErrorCallback onFailed) {
    Request(BackendFunctions::AcceptFriendRequest, backendFriendId, std::move(onResult), std::move(onFailed));
}

void BackendFriends::DenyFriendRequest(const std::string& backendFriendId, AnswerCallback onResult,
                                       ErrorCallback onFailed) {
    Request(BackendFunctions::DenyFriendRequest, backendFriendId, std::move(onResult), std::move(onFailed));
}

void BackendFriends::RemoveFriend(const std::string& backendFriendId, AnswerCallback onResult, ErrorCallback onFailed) {
    // The answer does not tell a removal from a denial, so the wording shown to the player must
    // come from the caller's callbacks.
    DenyFriendRequest(backendFriendId, std::move(onResult), std::move(onFailed));
}

// Friends and requests arrive together in one FriendList, which the caller has to split.
void BackendFriends::GetFriends(Callback<const FriendList&> onSuccess, ErrorCallback onFailed) {
    Find<BackendAPI>()->Read(BackendOperations::GetFriends, {}, std::move(onSuccess), std::move(onFailed));
}

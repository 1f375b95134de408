#pragma once

#include "contract/rooms/RoomValue.h"

#include <chrono>
#include <cstdint>
#include <optional>

namespace net {

inline constexpr const char* kRoomService = "rooms";
inline constexpr size_t kMaxRequestsInBatch = 256;
/// Either end hangs up on the other after this long without a message.
inline constexpr std::chrono::seconds kRoomSilenceLimit(8);

/// What a client asks of the room server. The arguments of each are listed in RoomWire.cpp.
enum class RoomRequest {
    Hello,
    Ping,
    JoinLobby,
    CreateRoom,
    JoinRandomRoom,
    LeaveRoom,
    SetVisible,
    SetProperties,
    LoadScene,
    Instantiate,
    Raise,
    /// From here on added last, so that the codes of the others stay as older peers know them.
    JoinRoom,
    SetNickName,
};

/// What the room server tells a client.
enum class RoomNotice {
    Welcome,
    Pong,
    JoinedLobby,
    RoomList,
    JoinedRoom,
    JoinFailed,
    CreateFailed,
    PlayerEntered,
    PlayerLeft,
    PropertiesChanged,
    SceneLoad,
    Instantiated,
    Refused,
    Event,
    Redirect,
};

/// One request or notice. A message on the wire is a batch of them, which the receiver handles as one piece.
template <typename Kind>
struct RoomItem {
    Kind What;
    RoomValues Args{};
};

using RoomRequests = std::vector<RoomItem<RoomRequest>>;
using RoomNotices = std::vector<RoomItem<RoomNotice>>;

std::string Encode(const RoomRequests& requests);
std::string Encode(const RoomNotices& notices);
/// Nothing unless every item is of a known kind and has that kind's arguments.
std::optional<RoomRequests> DecodeRoomRequests(std::string_view message);
std::optional<RoomNotices> DecodeRoomNotices(std::string_view message);

/// The shared clock counts milliseconds in 32 bits and wraps, so compare its readings only through `Elapsed`.
constexpr int ToTimestamp(std::chrono::milliseconds time) {
    return static_cast<int>(static_cast<uint32_t>(time.count()));
}

constexpr std::chrono::milliseconds Elapsed(int from, int to) {
    return std::chrono::milliseconds(static_cast<int>(static_cast<uint32_t>(to) - static_cast<uint32_t>(from)));
}

} // namespace net

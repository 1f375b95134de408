#pragma once

#include "contract/rooms/RoomValue.h"

namespace net {

/// The creator of a room is its master for as long as the room lasts.
inline constexpr int kMasterActor = 1;
/// An actor's objects have the view ids from its number times this on.
inline constexpr int kViewsPerActor = 1000;

constexpr int GetViewOwner(int viewId) {
    return viewId / kViewsPerActor;
}

/// Who is connecting: the player's id, and the token that the backend issued for it.
struct AuthValues {
    std::string Username;
    std::string Token;
};

/// How a room is to be made.
struct RoomOptions {
    int MaxPlayers = 2;
    RoomProperties Properties{};
    /// The properties that the lobby shows and filters on.
    std::vector<std::string> LobbyProperties{};
    std::vector<std::string> Plugins{};
};

/// A room as its lobby lists it.
struct RoomInfo {
    std::string Name;
    int PlayerCount = 0;
    int MaxPlayers = 0;
    RoomProperties Properties;
};

/// The room that a client is in.
struct Room {
    std::string Name;
    int LocalActor = 0;
    std::vector<int> Actors;
    RoomProperties Properties;

    int PlayerCount() const { return static_cast<int>(Actors.size()); }
};

enum class Receivers { All, Others };

/// Something that an actor has told the room. The server writes the sender.
struct RoomEvent {
    int Code = 0;
    int Sender = 0;
    RoomValues Content;
};

} // namespace net

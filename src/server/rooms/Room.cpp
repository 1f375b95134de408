#include "server/rooms/Room.h"

namespace server {

using net::RoomNotice;
using net::RoomRequest;

Room::Room(std::string name, std::string lobby, net::RoomOptions options, PvpPlugin plugin)
    : m_Name(std::move(name)), m_Lobby(std::move(lobby)), m_Options(std::move(options)), m_Plugin(std::move(plugin)) {}

bool Room::IsOpen() const {
    return m_IsVisible && std::ssize(m_Seats) < m_Options.MaxPlayers;
}

RoomProperties Room::GetLobbyProperties() const {
    RoomProperties shown = m_Options.Properties;
    std::erase_if(
        shown, [this](const auto& entry) { return std::ranges::count(m_Options.LobbyProperties, entry.first) == 0; });
    return shown;
}

ListedRoom Room::Listing() const {
    return {.Name = m_Name,
            .Lobby = m_Lobby,
            .IsRanked = m_Plugin.IsRanked(),
            .Players = static_cast<int>(m_Seats.size()),
            .MaxPlayers = m_Options.MaxPlayers,
            .Properties = GetLobbyProperties(),
            .Opened = m_Opened};
}

int Room::GetActor(const RoomGuest& guest) const {
    return static_cast<int>(std::ranges::find(m_Seats, &guest) - m_Seats.begin()) + 1;
}

std::string Room::GetFirstPlayerId() const {
    return !m_Seats.empty() && m_Seats[0] ? m_Seats[0]->PlayerId : std::string();
}

std::string Room::GetNickName(int actor) const {
    const bool isSeated = actor >= 1 && actor <= std::ssize(m_Seats) && m_Seats[actor - 1];
    return isSeated ? m_Seats[actor - 1]->NickName : std::string();
}

void Room::Announce(const std::string& key, RoomValue value) {
    m_Options.Properties[key] = value;
    Tell(RoomNotice::PropertiesChanged, RoomValues(1, PackProperties({{key, std::move(value)}})));
}

void Room::Enter(RoomGuest& guest, Duelist duelist, PvpPlugin::Time now) {
    if (m_Seats.empty()) {
        m_Opened = now;
    }
    m_Seats.push_back(&guest);
    m_Plugin.OnEntered(std::move(duelist), now);

    std::vector<int> actors;
    for (const RoomGuest* seated : m_Seats) {
        actors.push_back(GetActor(*seated));
    }
    guest.Tell(RoomNotice::JoinedRoom, {m_Name, GetActor(guest), actors, PackProperties(m_Options.Properties)});
    Tell(RoomNotice::PlayerEntered, {GetActor(guest)}, &guest);
}

void Room::Leave(const RoomGuest& guest) {
    const int actor = GetActor(guest);
    m_Seats.at(actor - 1) = nullptr;
    m_IsVisible = false;
    m_Plugin.OnLeft(actor);
    Tell(RoomNotice::PlayerLeft, {actor});
}

void Room::Handle(RoomGuest& guest, RoomRequest request, RoomValues args, PvpPlugin::Time now) {
    const int actor = GetActor(guest);
    if (request == RoomRequest::Raise) {
        Relay(guest, args[0].Int(), args[1].Bool(), args[2].List(), now);
    } else if (request == RoomRequest::SetVisible && actor == net::kMasterActor) {
        m_IsVisible = args[0].Bool();
    } else if (request == RoomRequest::LoadScene && m_Plugin.OnLoadScene(actor, args[0].Text())) {
        Tell(RoomNotice::SceneLoad, args);
    } else if (request == RoomRequest::SetProperties) {
        // Nobody can enter once they change, so the room has no use for a copy.
        if (const RoomProperties changes = UnpackProperties(args[0]); m_Plugin.OnSetProperties(actor, changes)) {
            Tell(RoomNotice::PropertiesChanged, RoomValues(1, PackProperties(changes)));
        }
    } else if (request == RoomRequest::Instantiate &&
               m_Plugin.OnInstantiate(actor, args[0].Int(), args[1].Text(), args[2].List())) {
        Tell(RoomNotice::Instantiated, args, &guest);
    }
}

void Room::Relay(RoomGuest& guest, int code, bool isEchoed, RoomValues content, PvpPlugin::Time now) {
    const int actor = GetActor(guest);
    if (m_Plugin.OnRaiseEvent(actor, code, isEchoed, content, now)) {
        Tell(RoomNotice::Event, {code, actor, content}, isEchoed ? nullptr : &guest);
    } else if (isEchoed) {
        guest.Tell(RoomNotice::Refused);
    }
}

void Room::Tell(RoomNotice notice, const RoomValues& args, const RoomGuest* except) {
    for (RoomGuest* guest : m_Seats) {
        if (guest && guest != except) {
            guest->Tell(notice, args);
        }
    }
}

} // namespace server

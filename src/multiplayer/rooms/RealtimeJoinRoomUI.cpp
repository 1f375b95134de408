/*
 * Keeps the latest room list of the lobby and shows the joinable part of it as rows. Updates from
 * the client go to m_Rooms and leave the rows alone; a refresh turns them into rows and into
 * m_Listed, which a tap indexes. Joining records the launched mode, sends the request, and leaves
 * it to the client's joined or failed event to clear m_IsJoining.
 */
#include "multiplayer/rooms/RealtimeJoinRoomUI.h"

#include "contract/GameConfigurations.h"
#include "contract/rooms/RoomKeys.h"
#include "engine/core/Enum.h"
#include "foundation/transitions/TransitionID.h"
#include "foundation/transitions/UITransition.h"
#include "multiplayer/connection/RealtimeConnectToMaster.h"
#include "multiplayer/matchmaking/MatchSettings.h"
#include "multiplayer/ranked/RankedMatchData.h"
#include "multiplayer/realtime/RealtimeClient.h"
#include "multiplayer/rooms/RealtimeRoomCreationUI.h"

#include <fmt/format.h>

namespace {

constexpr const char* FetchingString = "Fetching...";
constexpr const char* NoRoomsString = "No rooms found";
// How long a refresh waits before it makes the rows. It sends no request of its own: the pause
// gives updates time to reach m_Rooms.
constexpr float kRefreshSeconds = 1;

RealtimeClient& Client() {
    return RealtimeClient::Current();
}

GameMode GetRoomMode(const RoomProperties& properties) {
    // A room that names no mode counts as Adventure.
    return static_cast<GameMode>(FindIntProperty(properties, RoomKeys::GameMode).value_or(int(GameMode::Adventure)));
}

/// The lobby lists only open and visible rooms; a full one may still be in a list that is on its way. Ranked rooms are
/// met by a search alone, and a friendly room of another build would be played by other numbers.
bool IsJoinable(const net::RoomInfo& room) {
    const RoomProperties& shown = room.Properties;
    // A missing property compares unequal, so a room without a version or a rules checksum is left
    // out, as is a full one, such as 2 of 2.
    return room.MaxPlayers > 0 && room.PlayerCount < room.MaxPlayers && !MatchSettings::IsRankedRoom(shown) &&
           FindIntProperty(shown, RoomKeys::Version) == GameConfigurations::MultiplayerVersion &&
           FindIntProperty(shown, RoomKeys::Rules) == MatchSettings::GetRulesChecksum();
}

} // namespace

std::vector<ui::Props> RealtimeJoinRoomUI::BuildRows(const std::vector<net::RoomInfo>& rooms) {
    std::vector<ui::Props> rows;
    for (const net::RoomInfo& room : rooms) {
        if (IsJoinable(room))
            rows.push_back({{"name", room.Name},
                            {"players", fmt::format("{}/{}", room.PlayerCount, room.MaxPlayers)},
                            {"mode", EnumName(GetRoomMode(room.Properties))}});
    }
    return rows;
}

void RealtimeJoinRoomUI::OnCreate() {
    RealtimeClient& client = Client();
    client.OnRoomListUpdate.Subscribe(this, [this](const std::vector<net::RoomInfo>& rooms) { m_Rooms = rooms; });
    // Completes an EnterLobby that had to connect first. If the dialog has been closed by then,
    // the lobby is not entered.
    client.OnConnectedToMaster.Subscribe(this, [this] {
        if (IsShown())
            EnterLobby();
    });
    client.OnJoinedRoom.Subscribe(this, [this] {
        m_IsJoining = false;
        SetJoining(false);
    });
    client.OnJoinRandomFailed.Subscribe(this, &RealtimeJoinRoomUI::OnJoinFailed);
    m_Refresh.OnClicked.Subscribe(this, &RealtimeJoinRoomUI::RefreshRoomList);
    m_Create.OnClicked.Subscribe(this, [] { Find<RealtimeRoomCreationUI>()->OpenCreateRoomClick(true); });
    // The index is checked because a refresh empties m_Listed, and a late tap may point past its
    // end.
    m_List.On("chosen", this, [this](int index) {
        if (index >= 0 && index < std::ssize(m_Listed))
            JoinRoom(m_Listed[index].Name);
    });
}

void RealtimeJoinRoomUI::OpenRoomsClick(bool open) {
    using namespace TransitionID;
    Find<UITransition>()->FadeThrough(open ? FadeSteps{RoomTransInOpenID, RoomTransOutOpenID}
                                           : FadeSteps{RoomTransInCloseID, RoomTransOutCloseID},
                                      {this, [this, open] { open ? ShowRooms() : Hide(); }});
}

void RealtimeJoinRoomUI::ShowRooms() {
    ShowDialog();
    EnterLobby();
    // A refresh already under way will fill the rows itself.
    if (!m_IsRefreshing)
        RefreshRoomList();
}

void RealtimeJoinRoomUI::EnterLobby() {
    // Connecting ends the call here; OnConnectedToMaster calls again once the lobby can be joined.
    // In a lobby or a room already, nothing is done.
    if (!Client().IsConnectedAndReady())
        Find<RealtimeConnectToMaster>()->Connect();
    else if (!Client().InLobby() && !Client().InRoom())
        Client().JoinLobby(RoomKeys::Lobby);
}

void RealtimeJoinRoomUI::RefreshRoomList() {
    Start(RefreshRoomsRoutine());
}

Routine RealtimeJoinRoomUI::RefreshRoomsRoutine() {
    m_IsRefreshing = true;
    m_View.Set({{"refreshing", true}, {"status", FetchingString}});
    m_List.SetRows({});
    m_Listed.clear();
    co_await Seconds(kRefreshSeconds);
    // Read after the pause, so that updates which came during it count.
    const std::vector<ui::Props> rows = BuildRows(m_Rooms);
    // The test and the order must be those of BuildRows, because the index of a tapped row is used
    // on m_Listed.
    for (const net::RoomInfo& room : m_Rooms)
        if (IsJoinable(room))
            m_Listed.push_back(room);
    m_List.SetRows(rows);
    m_View.Set({{"refreshing", false}, {"status", rows.empty() ? NoRoomsString : ""}});
    m_IsRefreshing = false;
}

void RealtimeJoinRoomUI::JoinRoom(const std::string& name) {
    // A room gone from the lobby since its row was made is asked for all the same, and its refusal refreshes the rows.
    const auto room = std::ranges::find(m_Listed, name, &net::RoomInfo::Name);
    if (m_IsJoining || room == m_Listed.end())
        return;
    // Set before the request, so the mode is in place when the joined event comes.
    RankedMatchData::SetLaunchedMode(GetRoomMode(room->Properties));
    m_IsJoining = Client().JoinRoom(RoomKeys::Lobby, name);
    SetJoining(m_IsJoining);
}

void RealtimeJoinRoomUI::OnJoinFailed() {
    // The client's event is not tied to this dialog's request. The exchange drops a failure that
    // comes while no join of its own is pending, and clears the flag so that the next tap can
    // join.
    if (!std::exchange(m_IsJoining, false))
        return;
    SetJoining(false);
    Find<UITransition>()->LaunchFade(false, TransitionID::FadeOutTransitionID);
    RefreshRoomList();
}

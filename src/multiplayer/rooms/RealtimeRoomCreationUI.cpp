#include "multiplayer/rooms/RealtimeRoomCreationUI.h"

#include "board/layouts/GameMaps.h"
#include "contract/rooms/RoomKeys.h"
#include "engine/core/Enum.h"
#include "multiplayer/matchmaking/MatchSettings.h"
#include "multiplayer/ranked/RankedMatchData.h"
#include "multiplayer/realtime/RealtimeClient.h"
#include "session/player/ServerConfigurations.h"

namespace {

constexpr const char* ErrorString = "Could not create the room. Try again.";
constexpr const char* WaitingString = "Waiting for an opponent...";

RealtimeClient& Client() {
    return RealtimeClient::Current();
}

/// As the arena's mode cards name them.
std::string GetModeName(GameMode mode) {
    return mode == GameMode::Multiplayer_Skill ? "Skill" : "Classic";
}

} // namespace

// Every mode by name would offer rooms that the server refuses, since only these duel one on one.
const std::vector<GameMode>& RealtimeRoomCreationUI::GetRoomModes() {
    static const std::vector<GameMode> modes{GameMode::Multiplayer_Classic, GameMode::Multiplayer_Skill};
    return modes;
}

void RealtimeRoomCreationUI::OnCreate() {
    // A duel plays its arenas only, and any other map as a random one, so only those are offered.
    m_Maps = {GameMaps::kRandomMapName};
    std::ranges::copy_if(GameMaps::Get().GetPlayableMapNames(), std::back_inserter(m_Maps),
                         [](const std::string& map) { return map.find("pvp") != std::string::npos; });
    std::vector<std::string> modes;
    std::ranges::transform(GetRoomModes(), std::back_inserter(modes), GetModeName);
    m_MapChoice.Set("options", m_Maps);
    m_ModeChoice.Set("options", modes);
    m_PlayersChoice.Set("options", MatchSettings::Matchups);
    m_MapChoice.On("picked", this, [this](int index) { m_MapIndex = index; });
    m_ModeChoice.On("picked", this, [this](int index) { m_ModeIndex = index; });
    m_Confirm.OnClicked.Subscribe(this, &RealtimeRoomCreationUI::CreateRoomClick);
    m_Leave.OnClicked.Subscribe(this, &RealtimeRoomCreationUI::LeaveRoomClick);
    Client().OnJoinedRoom.Subscribe(this, [this] {
        if (m_IsCreating)
            HandleRoomCreationResult(true);
    });
    Client().OnCreateRoomFailed.Subscribe(this, [this] {
        if (m_IsCreating)
            HandleRoomCreationResult(false);
    });
    Client().OnDisconnected.Subscribe(this, [this] {
        if (m_IsCreating || m_IsWaiting)
            HandleRoomCreationResult(false);
    });
}

void RealtimeRoomCreationUI::OpenCreateRoomClick(bool open) {
    m_View.Set({{"error", ""}, {"waiting", false}, {"creating", false}});
    if (!open)
        return Hide();
    m_MapIndex = 0;
    m_ModeIndex = 0;
    m_View.Set({{"status", ""}});
    m_MapChoice.Set("current", 0);
    m_ModeChoice.Set("current", 0);
    m_PlayersChoice.Set("current", 0);
    ShowDialog();
}

void RealtimeRoomCreationUI::CreateRoomClick() {
    if (m_IsCreating || m_IsWaiting || m_Maps.empty())
        return;
    const GameMode mode = GetRoomModes().at(m_ModeIndex);
    RankedMatchData::SetLaunchedMode(mode);
    const ConfigurationData& config = Find<ServerConfigurations>()->Config;
    const net::RoomOptions options = MatchSettings::GetRoomOptions(static_cast<int>(mode), config.TurnDuration,
                                                                   config.TurnsToVoidHexes, m_Maps.at(m_MapIndex));
    m_IsCreating = Client().IsConnectedAndReady() && Client().CreateRoom(RoomKeys::Lobby, options);
    if (!m_IsCreating)
        return HandleRoomCreationResult(false);
    m_View.Set({{"error", ""}, {"creating", true}});
}

void RealtimeRoomCreationUI::HandleRoomCreationResult(bool success) {
    m_IsCreating = false;
    m_IsWaiting = success;
    m_View.Set({{"creating", false},
                {"waiting", success},
                {"status", success ? WaitingString : ""},
                {"error", success ? "" : ErrorString}});
}

void RealtimeRoomCreationUI::LeaveRoomClick() {
    if (!m_IsWaiting)
        return;
    m_IsWaiting = false;
    Client().LeaveRoom();
    m_View.Set({{"waiting", false}, {"status", ""}});
}

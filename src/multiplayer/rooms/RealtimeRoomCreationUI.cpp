#include "multiplayer/rooms/RealtimeRoomCreationUI.h"

#include "board/layouts/GameMaps.h"
#include "contract/rooms/RoomKeys.h"
#include "engine/core/Enum.h"
#include "foundation/transitions/UITransition.h"
#include "multiplayer/matchmaking/MatchSettings.h"
#include "multiplayer/ranked/RankedMatchData.h"
#include "multiplayer/realtime/RealtimeClient.h"
#include "session/player/ServerConfigurations.h"

namespace {

constexpr const char* ErrorString = "Could not create the room. Try again.";
constexpr const char* UnplayableString = "Only a duel of two, Classic or Skill, on an arena";
constexpr const char* WaitingString = "Waiting for an opponent...";

RealtimeClient& Client() {
    return RealtimeClient::Current();
}

bool IsArena(const std::string& map) {
    return map.find("pvp") != std::string::npos;
}

bool IsDuelMode(GameMode mode) {
    return mode == GameMode::Multiplayer_Classic || mode == GameMode::Multiplayer_Skill;
}

} // namespace

void RealtimeRoomCreationUI::OnCreate() {
    m_Maps = GameMaps::Get().GetPlayableMapNames();
    std::vector<std::string> modes;
    std::ranges::transform(EnumValues<GameMode>(), std::back_inserter(modes), EnumName<GameMode>);
    m_MapChoice.Set("options", m_Maps);
    m_ModeChoice.Set("options", modes);
    m_PlayersChoice.Set("options", MatchSettings::Matchups);
    m_MapChoice.On("picked", this, [this](int index) { m_MapIndex = index; });
    m_ModeChoice.On("picked", this, [this](int index) { m_ModeIndex = index; });
    m_PlayersChoice.On("picked", this, [this](int index) { m_PlayersIndex = index; });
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
    // The form opens on a duel that it can play: the first arena, Classic, one on one.
    const auto arena = std::ranges::find_if(m_Maps, [](const std::string& map) { return IsArena(map); });
    m_MapIndex = arena == m_Maps.end() ? 0 : static_cast<int>(arena - m_Maps.begin());
    const std::vector<GameMode> modes = EnumValues<GameMode>();
    m_ModeIndex = static_cast<int>(std::ranges::find(modes, GameMode::Multiplayer_Classic) - modes.begin());
    m_PlayersIndex = 0;
    m_View.Set({{"status", ""}});
    m_MapChoice.Set("current", m_MapIndex);
    m_ModeChoice.Set("current", m_ModeIndex);
    m_PlayersChoice.Set("current", m_PlayersIndex);
    ShowDialog();
}

void RealtimeRoomCreationUI::CreateRoomClick() {
    if (m_IsCreating || m_IsWaiting || m_Maps.empty())
        return;
    const GameMode mode = EnumValues<GameMode>().at(m_ModeIndex);
    const std::string& map = m_Maps.at(m_MapIndex);
    // The room leads into a duel of two, which plays its two modes on an arena alone: any other choice would be
    // played as something that the player did not choose.
    if (!IsDuelMode(mode) || MatchSettings::Matchups.at(m_PlayersIndex) != MatchSettings::DuelMatchup || !IsArena(map))
        return m_View.Set("error", UnplayableString);
    RankedMatchData::SetLaunchedMode(mode);
    const ConfigurationData& config = Find<ServerConfigurations>()->Config;
    const net::RoomOptions options =
        MatchSettings::GetRoomOptions(static_cast<int>(mode), config.TurnDuration, config.TurnsToVoidHexes, map);
    m_IsCreating = Client().IsConnectedAndReady() && Client().CreateRoom(RoomKeys::Lobby, options);
    if (!m_IsCreating)
        return HandleRoomCreationResult(false);
    m_View.Set({{"error", ""}, {"creating", true}});
}

// Neither a room made nor a join refused covers the screen with a fade of 99 here: nothing would uncover it again, and
// the player would be left before a covered screen, in the room or out of it, with no way on.
void RealtimeRoomCreationUI::HandleRoomCreationResult(bool success) {
    if (!success)
        Find<UITransition>()->LaunchFade(false, TransitionID::FadeOutTransitionID);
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

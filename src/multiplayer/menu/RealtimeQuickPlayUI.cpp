/*
 * Shows the panel of a running search and mirrors the matchmaking's state in it. ConnectAndPlay
 * fills the view, starts the counter's timer and then the search; from there OnStateChanged drives
 * the texts, the timer and the closing. The cancel button only asks the matchmaking to stop, and
 * the panel hides once Disconnected is reported.
 */
#include "multiplayer/menu/RealtimeQuickPlayUI.h"

#include "contract/GameConfigurations.h"
#include "foundation/audio/GameAudio.h"
#include "multiplayer/connection/RealtimeConnectToMaster.h"
#include "multiplayer/matchmaking/MatchSettings.h"
#include "multiplayer/matchmaking/RealtimeEloMatchMaking.h"
#include "multiplayer/ranked/EloScore.h"
#include "multiplayer/ranked/RankedMatchData.h"
#include "multiplayer/realtime/RealtimeClient.h"

#include <fmt/format.h>

namespace {

constexpr float kCounterPeriod = 0.5f;
constexpr float kCancelSeconds = 1;

const char* GetWaitingString(PvPFilterType filter) {
    switch (filter) {
    case PvPFilterType::Strict:
        return "Searching for opponent...";
    case PvPFilterType::Lose:
        return "Widening the search...";
    case PvPFilterType::Any:
        return "Searching for anyone...";
    }
    // Reached only by a value outside the named filters.
    return "Finding opponent...";
}

const char* GetWaitingString(MatchMakingState state, PvPFilterType filter) {
    switch (state) {
    case MatchMakingState::Connecting:
        return "Connecting...";
    case MatchMakingState::FindingOpponent:
        return GetWaitingString(filter);
    case MatchMakingState::OpponentFound:
        return "Launching Match!";
    case MatchMakingState::Disconnected:
        break;
    }
    return "Cancelling search...";
}

// These are the states in which a cancel is still accepted.
bool IsSearching(MatchMakingState state) {
    return state == MatchMakingState::Connecting || state == MatchMakingState::FindingOpponent;
}

} // namespace

void RealtimeQuickPlayUI::OnCreate() {
    m_MatchMaking = Find<RealtimeEloMatchMaking>();
    m_MatchMaking->OnStateChanged.Subscribe(this, &RealtimeQuickPlayUI::OnStateChanged);
    m_CancelButton.OnClicked.Subscribe(this, &RealtimeQuickPlayUI::CancelPlayClick);
}

void RealtimeQuickPlayUI::OnStart() {
    const Ref<RealtimeConnectToMaster> connection = Find<RealtimeConnectToMaster>();
    if (!connection)
        return;
    // The room is left while the connection still stands; Disconnect comes after.
    if (RealtimeClient::Current().InRoom())
        RealtimeClient::Current().LeaveRoom();
    connection->Disconnect();
}

void RealtimeQuickPlayUI::ConnectAndPlay(GameMode mode) {
    // A second call while the panel is up must not start another search or timer.
    if (IsShown())
        return;
    const int rating = Find<EloScore>()->GetEloScore(mode);
    // The range is the strict filter's: with a rating of 1200 and a StrictEloRange of 100 it would
    // read "1100-1300".
    m_View.Set({{"title", RankedMatchData::GetTitle(mode, true)},
                {"range", fmt::format("{}-{}", rating - MatchSettings::StrictEloRange,
                                      rating + MatchSettings::StrictEloRange)}});
    UpdateCounter();
    m_CounterUpdates = Every(kCounterPeriod, kCounterPeriod, [this] { UpdateCounter(); });
    ShowDialog();
    // Comes last, so that a state raised inside this call finds the timer running and can stop it.
    m_MatchMaking->ConnectAndPlay(mode);
}

void RealtimeQuickPlayUI::OnStateChanged(MatchMakingState state, PvPFilterType filter) {
    m_View.Set(
        {{"status", GetWaitingString(state, filter)}, {"searching", IsSearching(state)}, {"found", IsOpponentFound()}});
    if (state == MatchMakingState::OpponentFound) {
        m_CounterUpdates.Stop();
        GameAudio::PlaySound("match-start");
    }
    // An opponent who left the full room before the duel loaded leaves the search counting on.
    if (state == MatchMakingState::FindingOpponent && !m_CounterUpdates.IsRunning())
        m_CounterUpdates = Every(kCounterPeriod, kCounterPeriod, [this] { UpdateCounter(); });
    if (state == MatchMakingState::Disconnected) {
        m_CounterUpdates.Stop();
        // The panel stays up for kCancelSeconds with its last status, and ConnectAndPlay refuses a
        // new search until it is hidden.
        After(kCancelSeconds, [this] { Hide(); });
    }
}

bool RealtimeQuickPlayUI::IsOpponentFound() const {
    const RealtimeClient& client = RealtimeClient::Current();
    // A bot match is asked about separately, because it counts as found without a full room.
    return m_MatchMaking->IsLaunchingBotMatch() ||
           (client.InRoom() && client.PlayerCount() == GameConfigurations::MatchPlayers);
}

void RealtimeQuickPlayUI::CancelPlayClick() {
    if (IsSearching(m_MatchMaking->GetState()))
        m_MatchMaking->Cancel();
}

void RealtimeQuickPlayUI::UpdateCounter() {
    m_View.Set("seconds", m_MatchMaking->MatchFindCounter());
}

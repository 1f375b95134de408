/*
 * Shows a popup with a sound when the match waits for its result, a player leaves the room or this
 * client loses its connection.
 */
#include "multiplayer/match/N_MatchStateInfoUI.h"

#include "foundation/audio/GameAudio.h"
#include "multiplayer/match/N_MatchState.h"
#include "multiplayer/realtime/RealtimeClient.h"

void N_MatchStateInfoUI::OnCreate() {
    N_MatchState& match = *Find<N_MatchState>();
    match.OnWaitingForResult.Subscribe(this, [this] { Show("Confirming Result", "scales"); });
    RealtimeClient& client = RealtimeClient::Current();
    client.OnPlayerLeftRoom.Subscribe(this, [this] { Show("Opponent Disconnected", "unplugged"); });
    client.OnDisconnected.Subscribe(this, [this] { Show("You Disconnected", "unplugged"); });
}

void N_MatchStateInfoUI::Show(const std::string& text, const std::string& glyph) {
    GameAudio::PlaySound("notification");
    // All notices share one view, so a later one replaces the text and glyph before it.
    m_View.Set({{"text", text}, {"glyph", glyph}});
    m_View.Show();
    m_Appear.Play();
}

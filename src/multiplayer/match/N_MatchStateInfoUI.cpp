#include "multiplayer/match/N_MatchStateInfoUI.h"

#include "foundation/audio/GameAudio.h"
#include "multiplayer/match/DuelRoom.h"
#include "multiplayer/match/N_MatchState.h"
#include "multiplayer/realtime/RealtimeClient.h"

void N_MatchStateInfoUI::OnCreate() {
    N_MatchState& match = *Find<N_MatchState>();
    match.OnWaitingForResult.Subscribe(this, [this] {
        if (!DuelRoom::IsOnlyPlayer())
            Show("Confirming Result", "scales");
    });
    match.OnMatchEnded.Subscribe(this, [this] { m_View.SetVisible(m_View.IsVisible() && DuelRoom::IsOnlyPlayer()); });

    // Once there is a result, both players leave as a matter of course.
    RealtimeClient::Current().OnPlayerLeftRoom.Subscribe(this, [this, &match] {
        if (!match.HasResult())
            Show("Opponent Disconnected", "unplugged");
    });
}

void N_MatchStateInfoUI::Show(const std::string& text, const std::string& glyph) {
    GameAudio::PlaySound("notification");
    m_View.Set({{"text", text}, {"glyph", glyph}});
    m_View.Show();
    m_Appear.Play();
}

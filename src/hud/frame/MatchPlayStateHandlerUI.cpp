/*
 * Turns match events into flags on the HUD frame's view, which is shown from creation on and later
 * only has its properties changed.
 */
#include "hud/frame/MatchPlayStateHandlerUI.h"

#include "board/BoardControls.h"
#include "hud/finish/MatchFinishUI.h"
#include "match/referee/MatchState.h"

void MatchPlayStateHandlerUI::OnCreate() {
    MatchState& match = *Find<MatchState>();
    match.OnPlayBegun.Subscribe(this, [this] { m_View.Set("playing", true); });
    match.OnPlayStateChanged.Subscribe(
        this, [this](MatchPlayState state) { m_View.Set("cinematic", state == MatchPlayState::Cinematic); });
    // Without a result screen, nothing here clears "playing" again.
    if (const Ref<MatchFinishUI> result = Find<MatchFinishUI>())
        result->OnShown.Subscribe(this, [this] { m_View.Set("playing", false); });
    m_View.Set("barSize", BoardControls::Get().CinematicBarHeight);
    m_View.Show();
}

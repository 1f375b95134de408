#include "hud/frame/MatchPlayStateHandlerUI.h"

#include "board/BoardControls.h"
#include "hud/finish/MatchFinishUI.h"
#include "match/referee/MatchState.h"
#include "modes/unlocks/GameModeTracker.h"

float MatchPlayStateHandlerUI::GetHUDAlpha() {
    switch (GameModeTracker::Mode()) {
    case GameMode::Adventure:
    case GameMode::Tutorial:
    case GameMode::Tower:
    case GameMode::GodFight:
        return 0.5f;
    case GameMode::Raid:
        return 0.8f;
    default:
        return 1;
    }
}

void MatchPlayStateHandlerUI::OnCreate() {
    MatchState& match = *Find<MatchState>();
    match.OnMatchStarted.Subscribe(this, [this] { m_View.Set("playing", true); });
    match.OnPlayStateChanged.Subscribe(
        this, [this](MatchPlayState state) { m_View.Set("cinematic", state == MatchPlayState::Cinematic); });
    if (const Ref<MatchFinishUI> result = Find<MatchFinishUI>())
        result->OnShown.Subscribe(this, [this] { m_View.Set("playing", false); });
    m_View.Set("barSize", BoardControls::Get().CinematicBarHeight);
    m_View.Show();
}

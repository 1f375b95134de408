#include "multiplayer/menu/RealtimeQuickPlayButton.h"

#include "engine/core/Enum.h"
#include "liveops/levels/Levels.h"
#include "multiplayer/connection/RealtimeConnectToMaster.h"
#include "multiplayer/leagues/PvpLeagues.h"
#include "multiplayer/menu/PvPUI.h"
#include "multiplayer/ranked/EloScore.h"

void RealtimeQuickPlayButton::OnCreate() {
    m_Card.OnClicked.Subscribe(this, [] { Find<PvPUI>()->Open(true); });
    Find<EloScore>()->OnUpdated.Subscribe(this, &RealtimeQuickPlayButton::Refresh);
    Find<Levels>()->OnExperienceUpdated.Subscribe(this, &RealtimeQuickPlayButton::Refresh);
    Find<BackendAPI>()->FetchMultiplayerState({this, &RealtimeQuickPlayButton::SetState},
                                              {this, [this] { SetState(MultiplayerState::Offline); }});
    // Until the server has said whether online play is open, the card stays as it was made: shut, with nothing to say.
    m_Card.Refresh();
    m_Card.Set({{"locked", true}, {"padlocked", false}, {"caption", ""}});
}

void RealtimeQuickPlayButton::SetState(MultiplayerState state) {
    m_State = state;
    Refresh();
}

void RealtimeQuickPlayButton::Refresh() {
    if (!m_State)
        return;
    m_Card.Refresh(EnumName(PvpLeagues::GetLeagueType(Find<EloScore>()->GetEloScore(GameMode::Multiplayer_Classic))));
    // The padlock stands for the level alone; a closed arena only says why.
    if (*m_State != MultiplayerState::Online || !Find<RealtimeConnectToMaster>())
        m_Card.Set({{"locked", true}, {"padlocked", false}, {"caption", EnumName(*m_State)}});
    else
        m_Card.Set("padlocked", !m_Card.IsUnlocked());
}

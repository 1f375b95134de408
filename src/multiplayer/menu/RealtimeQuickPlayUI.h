#pragma once

#include "contract/GameMode.h"
#include "foundation/popups/ModalDialog.h"
#include "multiplayer/matchmaking/MatchSettings.h"

class RealtimeEloMatchMaking;
enum class MatchMakingState;

/// The waiting panel of a ranked search. Only the end of the search closes it.
class RealtimeQuickPlayUI : public ModalDialog {
public:
    RealtimeQuickPlayUI() : ModalDialog("multiplayer/menu/RealtimeQuickPlayUI.qml") {}

    void ConnectAndPlay(GameMode mode);

private:
    void OnCreate() override;
    /// Every visit to the menu begins offline.
    void OnStart() override;
    // The search goes on after its arena has been left, as the back key's refusal to offer quitting meanwhile shows.
    bool ClosesWithMenu() const override { return false; }

    void OnStateChanged(MatchMakingState state, PvPFilterType filter);
    /// The bot match is on its way, or the room holds two.
    bool IsOpponentFound() const;
    void CancelPlayClick();
    void UpdateCounter();

    Ref<RealtimeEloMatchMaking> m_MatchMaking;
    RoutineHandle m_CounterUpdates;
    ui::Button m_CancelButton{m_View, "cancelSearch"};
};

#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"
#include "hud/frame/BattleDocks.h"

class IEntity;
class MatchState;

/// The end-turn button: shown on the local player's turns, held back while an action plays out.
class TurnButtonHandler : public Component {
public:
    /// With this many seconds of the turn left, or fewer, the timer is left to end it.
    static constexpr float DurToBlockChange = 1.5f;
    static constexpr const char* kWidgetName = "endTurn";

    Event<> OnTurnChangeClicked;

    void ChangeTurnClick();
    /// Passes the turn on without any of the button's checks, for a control that is bound to it.
    void ForceChangeTurn();
    bool IsPressEffectPlaying() const { return m_PressEffect.IsPlaying(); }
    /// Adds a request to keep the button from being pressed, or withdraws one.
    void DisableTurnButton(bool disable);
    void ActivateTurnButton(bool activate);
    /// No request is outstanding, and the play state is free, nobody moves and no cast is being held. Those three are
    /// read as states rather than counted as requests: a run of play states that is not a strict alternation of free
    /// and not free (spectator, then cinematic, then free) would leave a request behind and the button dead.
    bool IsInteractable() const;
    bool CanChangeTurn(const IEntity& entityOnTurn) const;

private:
    void OnCreate() override;
    void OnTurnChanged(int turnId);
    void OnMatchEnded();
    void OnSkillLaunched();
    void TrackEntity(IEntity& entity);
    void OnPlayerOnTurnDied();
    void ChangeMyTurn();
    void RefreshTurnButton();
    void RefreshOnTurnText(const IEntity& entityOnTurn);
    void EndCastHold();

    Ref<MatchState> m_MatchState;
    Ref<IEntity> m_TrackedEntity;
    RoutineHandle m_CastHold;
    int m_DisableRequests = 0;
    bool m_IsShown = false;
    bool m_IsHeldAfterCast = false;
    bool m_IsMoving = false;
    ui::View m_View{"hud/turn/TurnButtonHandler.qml", BattleDocks::Hud};
    ui::Button m_TurnButton{m_View, kWidgetName};
    ui::Clip m_PressEffect{m_View, "pressEffect"};
};

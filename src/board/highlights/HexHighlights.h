#pragma once

#include "engine/scene/Component.h"

class Hex;
class HexMoveHighlights;
class HexRangeHighlights;
class IEntity;
class MatchState;
enum class MatchPlayState;
class ScriptableSkill;

enum class HighlightMode { None, Move, Skill };

/// Decides what is lit on the local player's turns: where to walk, what the aimed skill reaches, or nothing.
class HexHighlights : public Component {
public:
    HighlightMode Mode() const { return m_Mode; }

protected:
    void OnCreate() override;
    /// Follows the hero's death, walks and teleports; from the start of its turn to its end.
    virtual void TrackPlayer(IEntity& entity);
    virtual void UnTrackPlayer();
    virtual void OnWeDied() { ShowNothing(); }

    void OnMoveModeActivated(bool launchedSkill) { ShowMoves(!launchedSkill); }
    void OnMoveStateChanged(bool isMoving) { isMoving ? ShowNothing() : ShowMoves(false); }
    void ShowMoves(bool showCache);
    /// The points or the tiles have changed under the lit ones.
    void RefreshMoves();
    void ShowRange(const ScriptableSkill& skill, Hex& sourceHex);
    void ShowNothing();
    /// Unlights every tile; the mode stays that of the last display.
    void HideHighlights();

private:
    void OnBeforeTurnEnded();
    void OnAfterTurnChanged();
    void OnPlayStateChanged(MatchPlayState state);
    /// The entity on turn, if the player may act with it now.
    Ref<IEntity> GetActingPlayer() const;

    Ref<MatchState> m_MatchState;
    Ref<HexMoveHighlights> m_MoveHighlights;
    Ref<HexRangeHighlights> m_RangeHighlights;
    Ref<IEntity> m_TrackedPlayer;
    HighlightMode m_Mode = HighlightMode::None;
};

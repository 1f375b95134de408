#pragma once

#include "board/highlights/HexHighlights.h"

#include <optional>

/// The switch of the introduction: it follows the local hero from its first turn until it dies, across every turn.
class TutorialHexHighlights : public HexHighlights {
public:
    Ref<IEntity> LocalEntity() const { return m_LocalEntity; }
    /// Takes the local hero once, whatever `entity` is, and keeps it until it dies.
    void TrackPlayer(IEntity& entity) override;

protected:
    void UnTrackPlayer() override {}
    void OnWeDied() override;

private:
    Ref<IEntity> m_LocalEntity;
    /// Owns the subscriptions made for the hero, so that its death drops them and leaves the switch's own.
    std::optional<Tracked> m_Tracking;
};

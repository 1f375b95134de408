#pragma once

#include "board/paths/BoardJobs.h"
#include "engine/scene/Component.h"

class IEntity;

/// Lights the tiles that a fighter can walk to this turn, each with its cost.
class HexMoveHighlights : public Component {
public:
    /// At once when the last answer still stands; otherwise when nothing is in flight and a new search has ended.
    void ShowHighlights(IEntity& entity);
    void ForgetCache() { m_Cache.reset(); }
    /// Drops a request that has not been shown yet.
    void Stop();

private:
    Routine SearchRoutine(Ref<IEntity> entity);
    void Light(const std::vector<ReachableHex>& hexes);
    /// The free tiles within `mp` steps of `hex`, nearest first.
    static std::vector<Hex*> GetMovableHexes(const HexMap& map, const Hex& hex, int mp);

    MoveHighlightsJob m_Job;
    std::optional<std::vector<ReachableHex>> m_Cache;
    bool m_HasDrawnAhead = false;
};

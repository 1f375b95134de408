#pragma once

#include "entities/movement/EntityMovement.h"

struct DuelEvent;

/// Movement in an online duel: the owner pays for a whole walk and takes its last tile at once, and both clients then
/// walk the figure there.
class N_EntityMovement : public EntityMovement {
public:
    bool IsRequestingPathJob() const override;

    /// The figure goes to the tile that the fighter has when the event arrives, which is where callers send it.
    void SetPosition(Vec2 position, MoveType type) override;
    void SetPosition(const Hex& destination) override;

private:
    void OnCreate() override;
    void OnPathFound(std::deque<Hex*> steps) override;
    /// Both clients walk the figure; only its owner tells of it.
    void SetMoveState(bool moving) override;
    void OnSetPath(const std::vector<std::string>& path);
    void OnSetTargetPosition(const DuelEvent& event);
    Routine RequestWalkRoutine(const Hex* destination);
    Routine ShowWalkRoutine(std::vector<Hex*> steps);

    /// Kept alive by a walk that waits to be planned, and then by its event until that is back or refused.
    std::weak_ptr<bool> m_PathInFlight;
};

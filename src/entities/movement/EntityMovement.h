#pragma once

#include "board/paths/BoardJobs.h"
#include "entities/contracts/IEntityMovement.h"

#include <deque>

/// Turns a tap on a tile into a walk that is paid for step by step, and moves the figure through the world.
class EntityMovement : public IEntityMovement {
public:
    bool IsRequestingPathJob() const override { return m_PathFindJob.IsRunning(); }
    bool IsMoving() const override { return m_IsMoving; }
    bool IsFacingRight() const override { return m_IsFacingRight; }

    void SetPosition(Vec2 position, MoveType type) override;
    void SetPosition(const Hex& destination) override;
    void TeleportTo(Hex& hex) override;

    void Rotate(const Hex& from, const Hex& to) override;
    void SetSpawnRotation() override;

protected:
    void OnCreate() override;

    /// `steps` leads to the destination, without the tile that the fighter stands on.
    virtual void OnPathFound(std::deque<Hex*> steps);
    virtual void SetMoveState(bool moving);
    /// The moving state and the figure's walk, without telling anybody.
    void ShowMoveState(bool moving);

    static bool CanStepOn(const Hex& hex, int movePoints);
    /// Only moves the figure, which has been turned: sounds the footstep and waits until it has arrived.
    Routine ShowStep(const Hex* to, int stepNumber);
    /// Only moves the figure. A teleport puts it there on the next frame.
    void SendFigureTo(Vec2 position, MoveType type);

    Ref<IEntity> m_Entity;

private:
    void OnUpdate() override;
    void OnHexTapped(SceneObject& hexObject);
    void ResetPath();
    Routine WalkRoutine();
    bool HasArrived() const;
    void Face(bool right);

    PathFindJob m_PathFindJob;
    std::deque<Hex*> m_HexPath;
    Vec2 m_TargetPosition;
    MoveType m_MoveType = MoveType::Move;
    bool m_IsMoving = false;
    bool m_IsFacingRight = true;
};

#pragma once

#include "engine/scene/Component.h"

class Hex;
class IEntity;

enum class MoveType { Move, Push, Teleport };

/// Walks, slides and turns a fighter.
class IEntityMovement : public Component {
public:
    /// True when a walk starts, false when it ends.
    Event<bool> OnMoveChanged;
    /// Raised for each step of a walk, and for a direct placement.
    Event<Hex&, IEntity&> OnMoved;
    Event<> OnWeTeleported;

    virtual bool IsRequestingPathJob() const = 0;
    virtual bool IsMoving() const = 0;
    virtual bool IsFacingRight() const = 0;

    /// Sends the figure there without a walk and for free. Call `IEntity::SetHex` first.
    virtual void SetPosition(Vec2 position, MoveType type) = 0;
    /// Walks towards the tile as if it had been tapped, as far as the MP go.
    virtual void SetPosition(const Hex& destination) = 0;
    /// Takes the tile, and jumps there.
    virtual void TeleportTo(Hex& hex) = 0;

    /// Faces along the step.
    virtual void Rotate(const Hex& from, const Hex& to) = 0;
    /// Faces the middle of the board.
    virtual void SetSpawnRotation() = 0;
};

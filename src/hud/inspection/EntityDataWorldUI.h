#pragma once

#include "engine/world/WorldView.h"

class IEntity;
enum class TargetType;

/// What hangs over a fighter's head: its hit points, the icons of its statuses, its name and the turn's pointer. It
/// hides with the figure, stays on the screen, drops the name where that would cover a neighbour, and slides down out
/// of the way of a boss's plate or a nearer fighter's, and off the feet of a fighter further back.
class EntityDataWorldUI : public Component {
public:
    /// How far over a fighter's highest point the canvas hangs, in world units.
    static constexpr float kCanvasHeight = 0.7f;

    /// The colour of a side's names, as "#rrggbb".
    static std::string GetTargetColor(TargetType type);

    void ShowTurnPointer(bool show) { m_View.Set("onTurn", show); }
    bool IsTurnPointerShown() const { return m_View.Get("onTurn").Bool(); }

private:
    /// What limits the space over the fighter's head.
    struct Surroundings {
        /// Up to the top of the screen or to a plate in the way, in the view's pixels; negative when the head itself is
        /// cut off or covered.
        int Room = 0;
        /// The plate lies over the figure of a fighter further back.
        bool OverFighter = false;
        bool HasNeighbourBeside = false;
        bool HasNeighbourBehind = false;

        bool operator==(const Surroundings&) const = default;
    };

    void OnCreate() override;
    void OnUpdate() override;
    /// Over the head only.
    Surroundings LookAround() const;
    void LookAtNeighbours(Surroundings& found) const;
    void Place();
    void ShowName();
    void ShowHitpoints();
    void ShowMaximum(int maximum);
    void ShowStatuses();

    Ref<IEntity> m_Entity;
    std::optional<Surroundings> m_Surroundings;
    /// The count of layout changes and the head on screen when the plate last looked around.
    std::optional<std::pair<int64_t, Vec2>> m_LookedAt;
    WorldView m_View{"hud/inspection/EntityDataWorldUI.qml"};
};

#pragma once

#include "board/taps/BoardTap.h"

class ScriptableSkill;

/// Reports taps on whatever the aimed skill can be cast at.
class TargetTap : public BoardTap {
public:
    /// With the scene object of an entity or of a tile.
    Event<SceneObject&> OnTargetTapped;

private:
    void OnCreate() override;
    void Tap(Vec2 worldPosition) override;
    Ref<SceneObject> FindTarget(const ScriptableSkill& skill, Vec2 worldPosition) const;

    bool m_IsAiming = false;
};

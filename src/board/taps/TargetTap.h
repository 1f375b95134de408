#pragma once

#include "board/taps/BoardTap.h"

class ScriptableSkill;

/// Reports taps on whatever the aimed skill can be cast at.
class TargetTap : public BoardTap {
public:
    /// With the scene object of an entity or of a tile.
    Event<SceneObject&> OnTargetTapped;

    /// A touch held for exactly the longest tap's time is still a tap.
    TargetTap() : BoardTap(true, "TargetTap: Hit UI") {}

    /// As the tile taps' own, but logged.
    void RestrictInput(std::string hexId);
    void RestrictAllInput();

private:
    void OnCreate() override;
    bool IsReading() const override { return m_TargetedSkill != nullptr; }
    void OnTapEnded() override;
    void Tap(Vec2 worldPosition) override;
    Ref<SceneObject> FindTarget(Vec2 worldPosition) const;

    const ScriptableSkill* m_TargetedSkill = nullptr;
};

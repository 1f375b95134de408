#pragma once

#include "board/taps/BoardTap.h"

/// Reports taps on tiles, except while a skill is aimed.
class HexTap : public BoardTap {
public:
    /// With the tile's scene object.
    Event<SceneObject&> OnHexTapped;

    /// A touch held for exactly the longest tap's time is no longer a tap.
    HexTap() : BoardTap(false, "[HexTap] Hit UI") {}

    /// Every tile may be tapped again.
    void FreeInputRestrictions() { RestrictInput({}); }

private:
    void OnCreate() override;
    bool IsReading() const override { return !m_IsAiming; }
    void Tap(Vec2 worldPosition) override;

    bool m_IsAiming = false;
};

#pragma once

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/View.h"

#include <functional>

/// What the referee shows, and waits for, before the first round.
class IMatchOpening {
public:
    virtual ~IMatchOpening() = default;

    virtual Routine StartUIRoutine(bool cameraZoom) = 0;
    /// Work that the first turn would otherwise do, such as making the HUD's rows, done while the opening plays and
    /// the HUD is out of sight, one piece a frame. What comes after that, or in an opening that has no such moment, is
    /// left undone, so the work may only get ahead of what the first turn does anyway.
    virtual void DoAhead(std::function<void()> work) = 0;
    /// Drawing of the world that the match's start may bring in, done while the opening plays once the camera's zoom
    /// has come to rest, so that it is drawn at the size at which it would show; one piece a frame, and left undone as
    /// the work of `DoAhead` is.
    virtual void DrawWorldAhead(std::function<void()> work) = 0;

    /// Makes `view`, which `owner` shows as the match starts, out of sight while the opening plays.
    static void MakeAhead(Component& owner, ui::View& view) {
        if (const Ref<IMatchOpening> opening = Find<IMatchOpening>())
            opening->DoAhead([owner = Ref<Component>(&owner), &view] {
                if (owner)
                    view.MakeHeld();
            });
    }
};

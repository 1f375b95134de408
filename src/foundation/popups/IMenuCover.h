#pragma once

#include "engine/scene/Component.h"

#include <algorithm>

/// A component that stands over the main menu while it is shown, so that nothing opens unasked behind it.
class IMenuCover {
public:
    virtual bool CoversMenu() const = 0;

    static bool IsAnyCovering() { return std::ranges::any_of(FindAll<IMenuCover>(), &IMenuCover::CoversMenu); }

protected:
    virtual ~IMenuCover() = default;
};

#pragma once

#include "engine/scene/Component.h"

#include <algorithm>

/// A component that makes the back key wait while it is busy on screen. The handler finds them all by this interface.
class IBackKeyBlocker {
public:
    virtual bool BlocksBackKey() const = 0;

    static bool IsAnyBlocking() {
        return std::ranges::any_of(FindAll<IBackKeyBlocker>(), &IBackKeyBlocker::BlocksBackKey);
    }

protected:
    virtual ~IBackKeyBlocker() = default;
};

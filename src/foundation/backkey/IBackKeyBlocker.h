#pragma once

#include "engine/scene/Component.h"

#include <algorithm>

/// A component that makes the back key wait while it is busy on screen. The handler finds them all by this interface.
class IBackKeyBlocker {
public:
    virtual bool BlocksBackKey() const = 0;
    /// It stands in front of every dialog, so that no dialog behind it may take the key either.
    virtual bool IsInFrontOfDialogs() const { return false; }

    static bool IsAnyBlocking() {
        return std::ranges::any_of(FindAll<IBackKeyBlocker>(), &IBackKeyBlocker::BlocksBackKey);
    }
    static bool IsAnyBlockingDialogs() {
        return std::ranges::any_of(FindAll<IBackKeyBlocker>(), [](const Ref<IBackKeyBlocker>& blocker) {
            return blocker->IsInFrontOfDialogs() && blocker->BlocksBackKey();
        });
    }

protected:
    virtual ~IBackKeyBlocker() = default;
};

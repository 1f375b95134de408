#pragma once

#include "engine/core/AppState.h"
#include "engine/core/Holds.h"

/// The counted lock on taps on the board and on moving the camera. A lock ends at the latest with its holder.
class InputState {
public:
    /// False releases one of the holder's own locks, if it has any. A count that anyone could lower would let a stray
    /// release free the board under a screen that still holds it, and a lock whose holder is gone would never end.
    static void LockInput(const Tracked* holder, bool lockInput) {
        Holds<>& locks = AppState<InputState>().m_Locks;
        if (lockInput)
            locks.Add(holder);
        else
            locks.Remove(holder);
    }

    static bool IsLocked() { return AppState<InputState>().m_Locks.Any(); }

private:
    Holds<> m_Locks;
};

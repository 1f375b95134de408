#pragma once

#include "engine/core/AppState.h"
#include "engine/core/Holds.h"

/// The counted lock on taps on the board and on moving the camera. A lock ends at the latest with its holder.
class InputState {
public:
    /// False releases one of the holder's own locks, if it has any: a release by one that holds none would end
    /// another's lock, and let taps through while that one's action still plays.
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

#pragma once

#include "engine/core/Event.h"

#include <algorithm>

/// Takes `amount` from a balance held on the device, never below 0, and tells `updated` of the new balance and then
/// `consumed` of the amount; taking 0 does nothing and tells nobody.
inline bool TakeFromLocalBalance(int& balance, int amount, Event<int>& updated, Event<int>& consumed) {
    if (amount == 0)
        return false;
    balance = std::max(0, balance - amount);
    updated.Raise(balance);
    consumed.Raise(amount);
    return true;
}

/*
 * Tests membership by a linear scan that compares with ==.
 */
#pragma once

#include <algorithm>

template <typename Range, typename Value>
bool Contains(const Range& range, const Value& value) {
    return std::ranges::find(range, value) != std::ranges::end(range);
}

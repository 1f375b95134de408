#pragma once

#include "contract/BackendError.h"

#include <stdexcept>

namespace server {

/// Thrown to end a call with an error: its transaction rolls back and the caller is told why.
class Refusal : public std::runtime_error {
public:
    Refusal(BackendErrorCode code, const std::string& message) : std::runtime_error(message), m_Code(code) {}

    BackendError GetError() const { return {m_Code, what()}; }

private:
    BackendErrorCode m_Code;
};

inline void Require(bool condition, BackendErrorCode code, const std::string& message) {
    if (!condition) {
        throw Refusal(code, message);
    }
}

/// A stored count plus a change; refuses a sum that does not fit.
inline int CheckedSum(int value, int change) {
    int sum = 0;
    Require(!__builtin_add_overflow(value, change, &sum), BackendErrorCode::LimitExceeded, "The amount is too large");
    return sum;
}

} // namespace server

/*
 * Each attempt first refills the bucket for the time since the last one, then spends the cost or
 * refuses.
 */
#pragma once

#include <algorithm>
#include <chrono>

namespace server {

/// A token bucket: it allows a burst, and after that a steady rate.
class RateLimit {
public:
    using Clock = std::chrono::steady_clock;

    RateLimit(double perSecond, double burst) : m_PerSecond(perSecond), m_Burst(burst), m_Tokens(burst) {}

    bool TryTake(double cost = 1.0, Clock::time_point now = Clock::now()) {
        const double elapsed = std::chrono::duration<double>(now - m_RefilledAt).count();
        // With 2 a second and a burst of 10, 1 token left and 3 seconds gone make 7; 20 seconds
        // make 10.
        m_Tokens = std::min(m_Burst, m_Tokens + std::max(0.0, elapsed) * m_PerSecond);
        m_RefilledAt = now;
        if (m_Tokens < cost) {
            return false;
        }
        m_Tokens -= cost;
        return true;
    }

private:
    double m_PerSecond;
    double m_Burst;
    double m_Tokens;
    Clock::time_point m_RefilledAt;
};

} // namespace server

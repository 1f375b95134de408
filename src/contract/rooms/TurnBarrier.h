#pragma once

#include <set>

/// A point in a room's order of events that waits for both clients to report that all they had in flight has landed.
/// Turns change, and the result is read, when the second report arrives: at the same event for everybody.
class TurnBarrier {
public:
    /// Gives up any barrier that was still waiting.
    void Raise() {
        ++m_Number;
        m_Awaited = {1, 2};
    }

    int Number() const { return m_Number; }
    bool Awaits(int actor) const { return m_Awaited.contains(actor); }

    /// True for the report that lifts the barrier.
    bool Report(int actor, int number) { return number == m_Number && m_Awaited.erase(actor) > 0 && m_Awaited.empty(); }

private:
    int m_Number = 0;
    std::set<int> m_Awaited;
};

#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <string>

class SlowTransport;

/// Keeps the clocks of two stepped games, in two processes, within a few frames of each other, so that they can run as
/// fast as they like and still feel a delay as players would.
class Lockstep : public Tracked {
public:
    /// Sends the other process a line, and waits for its line.
    using Exchange = std::function<std::string(const std::string&)>;

    /// Paces the current engine for as long as it lives.
    Lockstep(Exchange exchange, SlowTransport& transport);

    /// Stops pacing, lets the other game run until it finishes too, and swaps reports with it.
    std::string Finish(const std::string& report);

private:
    Exchange m_Exchange;
};

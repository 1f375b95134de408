/*
 * Makes two games wait for each other by swapping a line every three frames; the line also tells
 * whether the sender has spoken to the rooms, so that the other knows when to fetch what the
 * server has to say.
 */
#include "bench/duels/Lockstep.h"

#include "bench/duels/SlowTransport.h"
#include "engine/Engine.h"

namespace {

constexpr int kFramesPerExchange = 3;
constexpr int kFramesPerLook = 300;
constexpr const char* kSpoke = "spoke";

} // namespace

Lockstep::Lockstep(Exchange exchange, SlowTransport& transport) : m_Exchange(std::move(exchange)) {
    Engine::Current().OnFrameBegin.Subscribe(this, [this, &transport] {
        if (Time::Frame() % kFramesPerExchange != 0)
            return;
        const std::string theirs = m_Exchange(transport.TakeHasSpoken() ? kSpoke : "");
        // Hanging up goes unannounced, so it also looks now and then.
        if (theirs == kSpoke || Time::Frame() % kFramesPerLook == 0)
            transport.CatchUp();
    });
}

std::string Lockstep::Finish(const std::string& report) {
    Engine::Current().OnFrameBegin.Unsubscribe(this);
    std::string theirs;
    // An empty line or "spoke" still comes from the other game's pacing, so the report is repeated
    // until a report comes back. It must therefore be one line that is neither of these.
    while (theirs.empty() || theirs == kSpoke)
        theirs = m_Exchange(report);
    return theirs;
}

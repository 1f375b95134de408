#include "bench/duels/Lockstep.h"

#include "engine/Engine.h"

#include <QCoreApplication>

namespace {

constexpr int kFramesPerExchange = 3;

} // namespace

Lockstep::Lockstep(Exchange exchange) : m_Exchange(std::move(exchange)) {
    Engine::Current().OnFrameBegin.Subscribe(this, [this] {
        if (Time::Frame() % kFramesPerExchange != 0)
            return;
        m_Exchange({});
        QCoreApplication::processEvents();
    });
}

std::string Lockstep::Finish(const std::string& report) {
    Engine::Current().OnFrameBegin.Unsubscribe(this);
    std::string theirs;
    while (theirs.empty())
        theirs = m_Exchange(report);
    return theirs;
}

/*
 * Counts the display's frames into slower ticks, and hands QML the one instance that C++ made.
 */
#include "engine/quick/AmbientClock.h"

namespace {

AmbientClock* g_Current = nullptr;

} // namespace

AmbientClock::AmbientClock(ForDisplay) {
    g_Current = this;
}

AmbientClock::~AmbientClock() {
    if (g_Current == this)
        g_Current = nullptr;
}

AmbientClock* AmbientClock::create(QQmlEngine*, QJSEngine*) {
    // Without this the QML engine would own what the factory returns, and delete it at its own
    // end.
    QJSEngine::setObjectOwnership(g_Current, QJSEngine::CppOwnership);
    return g_Current;
}

void AmbientClock::CountFrame() {
    if (++m_Frames % kFramesPerTick == 0) {
        m_Tick = static_cast<int>(m_Frames / kFramesPerTick);
        emit tickChanged();
    }
}

int AmbientClock::FramesToNextTick() const {
    return kFramesPerTick - static_cast<int>(m_Frames % kFramesPerTick);
}

/*
 * Derives all times from a frame count, a scaled sum and a wall clock offset. Advance moves the
 * first two together, while Reset starts them over and chooses what the wall clock is based on.
 */
#include "engine/core/Time.h"

#include <atomic>

using std::chrono::milliseconds;

namespace {

double g_Now = 0;
float g_Scale = 1;

// The embedded server reads the wall clock from its own thread.
std::atomic<int64_t> g_Frame = 0;
std::atomic<bool> g_IsWallClockStepped = false;
std::atomic<int64_t> g_WallClockOffsetMs = 0;

} // namespace

float Time::Delta() {
    return kStep * g_Scale;
}

double Time::Now() {
    return g_Now;
}

double Time::RealNow() {
    // Divided from the count rather than summed, so rounding errors don't build up over a long
    // run.
    return static_cast<double>(g_Frame) / kFramesPerSecond;
}

int64_t Time::Frame() {
    return g_Frame;
}

float Time::Scale() {
    return g_Scale;
}

void Time::SetScale(float scale) {
    g_Scale = scale;
}

UtcTime Time::UtcNow() {
    // Frame 90 gives 1500 ms; the integer division drops fractions of a millisecond.
    const UtcTime base = g_IsWallClockStepped ? UtcTime(milliseconds(g_Frame * 1000 / kFramesPerSecond))
                                              : std::chrono::floor<milliseconds>(std::chrono::system_clock::now());
    return base + milliseconds(g_WallClockOffsetMs);
}

void Time::ShiftWallClock(milliseconds shift) {
    g_WallClockOffsetMs += shift.count();
}

void Time::Reset(std::optional<UtcTime> wallClockStart) {
    g_Now = 0;
    g_Scale = 1;
    g_Frame = 0;
    g_IsWallClockStepped = wallClockStart.has_value();
    // Stepped time counts from the epoch, so the offset carries the whole start time.
    g_WallClockOffsetMs = wallClockStart ? wallClockStart->time_since_epoch().count() : 0;
}

void Time::Advance() {
    ++g_Frame;
    g_Now += static_cast<double>(g_Scale) / kFramesPerSecond;
}

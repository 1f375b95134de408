#pragma once

#include "engine/core/Time.h"

#include <QQmlEngine>

/// The slow clock of what idles on screen, counted on by the display every few frames. Views read it through the
/// kit's `Ambient`.
class AmbientClock : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int tick READ Tick NOTIFY tickChanged)
    Q_PROPERTY(int ticksPerSecond READ TicksPerSecond CONSTANT)

public:
    static constexpr int kTicksPerSecond = 10;
    static constexpr int kFramesPerTick = Time::kFramesPerSecond / kTicksPerSecond;

    /// Made by the display alone: QML has no way to make one of its own, and takes the display's.
    struct ForDisplay {};
    explicit AmbientClock(ForDisplay);
    ~AmbientClock() override;

    /// The display's clock, which QML takes as its singleton.
    static AmbientClock* create(QQmlEngine*, QJSEngine*);

    /// Called once a frame; every few frames it ticks.
    void CountFrame();
    int Tick() const { return m_Tick; }
    /// How many frames are to be counted up to and with the next tick, from 1 to the frames of a tick.
    int FramesToNextTick() const;
    static int TicksPerSecond() { return kTicksPerSecond; }

signals:
    void tickChanged();

private:
    int64_t m_Frames = 0;
    int m_Tick = 0;
};

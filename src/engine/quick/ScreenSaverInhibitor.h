#pragma once

#include <QDBusConnection>
#include <memory>

/// Asks the desktop, over the session bus, to keep its screen saver and the display's power saving off while the game
/// runs. The desktop lifts it by itself when the game's connection to the bus ends.
class ScreenSaverInhibitor {
public:
    /// The session bus, or none when there is none to reach without starting one.
    static std::unique_ptr<ScreenSaverInhibitor> ForSession();
    explicit ScreenSaverInhibitor(QDBusConnection bus) : m_Bus(std::move(bus)) {}

    /// Asks once: later calls do nothing. A desktop that offers no such service, or refuses, lets the screen sleep.
    void Request();

private:
    QDBusConnection m_Bus;
    bool m_IsRequested = false;
};

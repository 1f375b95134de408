#include "engine/quick/ScreenSaverInhibitor.h"

#include "engine/core/Log.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFileInfo>

std::unique_ptr<ScreenSaverInhibitor> ScreenSaverInhibitor::ForSession() {
    // Without an address, the bus library may launch a bus of its own for the display, which would outlive the game.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const bool hasBus = !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") ||
                        (!runtime.isEmpty() && QFileInfo::exists(runtime + "/bus"));
    if (hasBus && QDBusConnection::sessionBus().isConnected())
        return std::make_unique<ScreenSaverInhibitor>(QDBusConnection::sessionBus());
    Log::Info("No session bus: the screen saver stays as the desktop has it");
    return nullptr;
}

void ScreenSaverInhibitor::Request() {
    if (std::exchange(m_IsRequested, true))
        return;
    QDBusMessage inhibit = QDBusMessage::createMethodCall("org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver",
                                                          "org.freedesktop.ScreenSaver", "Inhibit");
    inhibit << QStringLiteral("Hexbound") << QStringLiteral("Playing");
    // Asked without waiting, so that the start is not held up by a slow desktop.
    auto* watcher = new QDBusPendingCallWatcher(m_Bus.asyncCall(inhibit));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [](QDBusPendingCallWatcher* answered) {
        const QDBusPendingReply<uint> reply = *answered;
        if (reply.isError())
            Log::Info("The desktop keeps its screen saver: {}", reply.error().message().toStdString());
        answered->deleteLater();
    });
}

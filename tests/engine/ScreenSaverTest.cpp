#include "engine/core/Log.h"
#include "engine/quick/ScreenSaverInhibitor.h"
#include "support/GameTest.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>

namespace {

/// The desktop's screen saver, as far as the game speaks to it.
class DesktopScreenSaver : public QDBusVirtualObject {
public:
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        // Returning false leaves other messages unhandled. For a handled one the reply has to be
        // sent here, and carries the unsigned number that Inhibit returns to its caller.
        if (message.interface() != "org.freedesktop.ScreenSaver" || message.member() != "Inhibit")
            return false;
        Inhibitions.push_back(message.arguments());
        connection.send(message.createReply(QVariant::fromValue(1u)));
        return true;
    }

    std::vector<QList<QVariant>> Inhibitions;
};

/// A bus of its own, as a desktop session has.
class ScreenSaverTest : public ScreenTest {
protected:
    void SetUp() override {
        const QString daemon = QStandardPaths::findExecutable("dbus-daemon");
        if (daemon.isEmpty())
            GTEST_SKIP() << "no bus to run here";
        m_Bus.start(daemon, {"--session", "--nofork", "--print-address"});
        // The daemon prints its address once it can be reached, so waiting for that line also
        // waits for the bus to be ready. The line break is trimmed off below.
        ASSERT_TRUE(m_Bus.waitForReadyRead(5000));
        m_Address = QString::fromUtf8(m_Bus.readLine()).trimmed();
    }
    // This runs after a skipped SetUp too, where there is no process to kill and both calls do
    // nothing.
    void TearDown() override {
        m_Bus.kill();
        m_Bus.waitForFinished();
    }

    // The name tells Qt's connections apart, so "desktop" and "game" are two separate parties on
    // the same bus.
    QDBusConnection Connect(const QString& name) const { return QDBusConnection::connectToBus(m_Address, name); }

    /// Runs Qt's queue until `isDone`, for at most `milliseconds`.
    static void RunUntil(const std::function<bool()>& isDone, int milliseconds = 5000) {
        QElapsedTimer clock;
        clock.start();
        while (!isDone() && clock.elapsed() < milliseconds)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    QProcess m_Bus;
    QString m_Address;
};

TEST_F(ScreenSaverTest, TheDesktopIsAskedOnceToKeepTheScreenOnHoweverOftenTheGameAsks) {
    DesktopScreenSaver desktop;
    QDBusConnection session = Connect("desktop");
    // The object is registered before the service name, so whoever finds the name also finds the
    // object behind it.
    ASSERT_TRUE(session.registerVirtualObject("/org/freedesktop/ScreenSaver", &desktop));
    ASSERT_TRUE(session.registerService("org.freedesktop.ScreenSaver"));

    ScreenSaverInhibitor inhibitor(Connect("game"));
    inhibitor.Request();
    inhibitor.Request();
    RunUntil([&] { return !desktop.Inhibitions.empty(); });
    // This condition never holds, so the queue runs for the full 100 ms and a second request would
    // have time to arrive.
    RunUntil([] { return false; }, 100);
    ASSERT_EQ(desktop.Inhibitions.size(), 1u);
    EXPECT_EQ(desktop.Inhibitions[0].value(0).toString(), "Hexbound");
}

TEST_F(ScreenSaverTest, ADesktopWithoutAScreenSaverLetsTheGameGoOnQuietly) {
    // The recorder has to exist before the request is made, or the line could be logged unseen.
    const Log::Recorder log;
    ScreenSaverInhibitor inhibitor(Connect("game"));
    inhibitor.Request();
    const auto isTold = [&] {
        return std::ranges::any_of(log.Lines(), [](const std::string& line) {
            return line.find("The desktop keeps its screen saver") != std::string::npos;
        });
    };
    RunUntil(isTold);
    EXPECT_TRUE(isTold());
    // The fixture fails on any error logged.
}

} // namespace

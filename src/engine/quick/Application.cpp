#include "engine/quick/Application.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/quick/QuickDisplay.h"
#include "engine/scene/Scenes.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>
#include <clocale>
#include <future>

namespace {

constexpr qint64 kMostFramesToCatchUp = 6;

// A resting screen sleeps for a whole tick of the idle clock, and is caught up in one go.
static_assert(kMostFramesToCatchUp >= AmbientClock::kFramesPerTick);

std::function<void()> g_Wake;
std::future<void> g_FontsAdded;

void ReportQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const bool isOurFault = message.contains(u".qml") || QByteArrayView(context.category).startsWith("qt.svg");
    if (type == QtFatalMsg || (isOurFault && type != QtDebugMsg))
        Log::Error("{}", message.toStdString());
    else
        Log::Warning("{}", message.toStdString());
}

bool HasDesktop() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

bool HasGpu() {
    return !QDir("/dev/dri").entryList({"renderD*"}, QDir::System).isEmpty();
}

} // namespace

std::unique_ptr<QGuiApplication> MakeApplication(Screen screen) {
    if (screen == Screen::None)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    else if (!HasDesktop())
        throw std::runtime_error(
            "there is no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)");

    // Emulated OpenGL takes several times the memory of Qt's own software renderer.
    if (screen == Screen::None || !HasGpu())
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // The other render loops bring an animation clock of their own.
    qputenv("QSG_RENDER_LOOP", "basic");
    qInstallMessageHandler(ReportQtMessage);

    static char name[] = "hexbound";
    static char* arguments[] = {name, nullptr};
    static int argumentCount = 1;
    auto application = std::make_unique<QGuiApplication>(argumentCount, arguments);
    std::setlocale(LC_NUMERIC, "C");
    QGuiApplication::setApplicationDisplayName("Hexbound");
    // The font files are read while the window is made, which draws no text.
    g_FontsAdded = std::async(std::launch::async, [] {
        for (const QFileInfo& font : QDir(Files::AssetRoot() / "fonts").entryInfoList(QDir::Files))
            QFontDatabase::addApplicationFont(font.filePath());
    });
    return application;
}

void AwaitApplicationFonts() {
    if (g_FontsAdded.valid())
        g_FontsAdded.get();
}

void RunInRealTime(Engine& engine) {
    auto* display = dynamic_cast<QuickDisplay*>(engine.Display());
    QElapsedTimer clock;
    clock.start();
    qint64 frame = 0;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    // Frame n begins n frames' time into the run, so the first begins at once rather than a frame late.
    const auto framesBegun = [&] { return clock.elapsed() * Time::kFramesPerSecond / 1000 + 1; };
    const auto startFrameAt = [&](qint64 count) {
        const qint64 begins = (count - 1) * 1000 / Time::kFramesPerSecond + 1;
        timer.start(static_cast<int>(std::max<qint64>(1, begins - clock.elapsed())));
    };
    // Set when the player, an answer or a picture comes, in a frame too, which is then followed by the next on time.
    bool isWoken = false;
    const auto step = [&](bool unseen) {
        // What was handed over between frames, such as the server's answers, is taken before the frame that follows,
        // as it came first.
        QCoreApplication::sendPostedEvents(QCoreApplication::instance(), QEvent::MetaCall);
        engine.Step(unseen);
    };
    QObject::connect(&timer, &QTimer::timeout, [&] {
        isWoken = false;
        const qint64 due = framesBegun();
        const bool isStepping = frame < due;
        for (frame = std::max(frame, due - kMostFramesToCatchUp); frame < due && !engine.HasQuit(); ++frame)
            step(frame + 1 < due);
        // The frame that brings a scene in shows nothing new, as its picture waits for the components to start in the
        // next one, which therefore need not wait for its time: the scene comes in sight a frame's wait sooner.
        if (Scenes::IsStarting() && !engine.HasQuit()) {
            step(false);
            ++frame;
        }
        if (engine.HasQuit())
            QCoreApplication::exit();
        else if (display)
            display->RedrawIfForgotten();
        // A screen that has stood still for a frame changes next on the idle clock's tick, at the end of a routine's
        // wait, or when something wakes it; until then its frames are stepped together, as late frames are.
        const bool isResting = isStepping && !isWoken && display && display->IsResting();
        startFrameAt(frame + (isResting ? engine.FramesWithoutEvents(display->FramesToNextIdleTick()) : 1));
    });
    g_Wake = [&] {
        isWoken = true;
        if (timer.remainingTime() > 0)
            startFrameAt(frame + 1);
    };
    timer.start(0);
    QGuiApplication::exec();
    g_Wake = nullptr;
}

void WakeRealTimeLoop() {
    if (g_Wake)
        g_Wake();
}

#if __has_feature(address_sanitizer)
// The font library keeps its tables until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig";
}
#endif

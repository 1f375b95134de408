/*
 * Turns lines of a script into Qt events for the game's window and moves the game on step by step.
 * Run splits a line into words, finds the command in a table that DriveCommand objects fill, and
 * calls it with the remaining words. Commands look for targets with Find or Await and then send
 * input, after which the game is stepped so that it can react before the next command. All waiting
 * goes through Step, which throws once the game has logged an error.
 */
#include "drive/Driver.h"

#include "drive/Reach.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/quick/QuickDisplay.h"
#include "engine/quick/Variants.h"
#include "engine/text/Text.h"

#include <QCoreApplication>
#include <QPointingDevice>
#include <qpa/qwindowsysteminterface.h>

namespace {

constexpr float kPatienceSeconds = 8;
constexpr int kDragFrames = 12;

struct Command {
    std::string Usage;
    std::string Help;
    std::function<void(Driver&, const DriveArguments&)> Run;
};

// A static inside a function is made at its first use, so commands in other files can register
// whatever the order in which their statics are built.
auto& Commands() {
    static std::map<std::string, Command> commands;
    return commands;
}

auto& TargetKinds() {
    static std::map<std::string, std::function<std::optional<Vec2>(const std::string&)>> kinds;
    return kinds;
}

// Splits at blanks and tabs but keeps a quoted text whole: `tap "Play now"` gives `tap` and `"Play
// now"`, quotes included. A quote that is never closed runs to the end of the line.
DriveArguments SplitWords(std::string_view line) {
    DriveArguments words;
    for (size_t at = line.find_first_not_of(" \t"); at != line.npos; at = line.find_first_not_of(" \t", at)) {
        const size_t closing = line[at] == '"' ? line.find('"', at + 1) : at;
        const size_t end = std::min(line.find_first_of(" \t", closing), line.size());
        const std::string word(line.substr(at, end - at));
        // A target kind takes the next word with it: `drag hex 3,4 hex 5,6` gives `drag`, `hex
        // 3,4` and `hex 5,6`.
        if (!words.empty() && TargetKinds().contains(words.back()))
            words.back() += ' ' + word;
        else
            words.push_back(word);
        at = end;
    }
    return words;
}

quint64 Timestamp() {
    return static_cast<quint64>(Time::RealNow() * 1000);
}

} // namespace

DriveCommand::DriveCommand(std::string usage, std::string help,
                           std::function<void(Driver&, const DriveArguments&)> run) {
    // Copied out first, since usage is moved away in the next line.
    const std::string name = Text::Split(usage, ' ').front();
    Commands()[name] = {std::move(usage), std::move(help), std::move(run)};
}

std::string DriveCommand::Help() {
    std::string help;
    for (const auto& [name, command] : Commands())
        help += fmt::format("  {:<28} {}\n", command.Usage, command.Help);
    return help;
}

DriveTarget::DriveTarget(std::string kind, std::function<std::optional<Vec2>(const std::string&)> locate) {
    TargetKinds()[std::move(kind)] = std::move(locate);
}

const std::string& WordAt(const DriveArguments& arguments, size_t index) {
    if (index >= arguments.size())
        throw DriveFailure("an argument is missing");
    return arguments[index];
}

float NumberAt(const DriveArguments& arguments, size_t index) {
    if (const auto number = Text::ParseFloat(WordAt(arguments, index)))
        return *number;
    throw DriveFailure(arguments[index] + " is not a number");
}

void Driver::Run(std::string_view line) {
    const DriveArguments words = SplitWords(line);
    if (words.empty() || words.front().starts_with('#'))
        return;
    const auto command = Commands().find(words.front());
    if (command == Commands().end())
        throw DriveFailure("there is no such command");
    command->second.Run(*this, {words.begin() + 1, words.end()});
}

void Driver::Step() {
    m_Engine.Step();
    if (const auto errors = Log::TakeErrors(); !errors.empty())
        throw DriveFailure("the game reported: " + errors.front());
}

void Driver::Wait(float seconds) {
    // Rounded to whole frames, so a time below half a frame takes no step.
    for (long frames = std::lround(seconds * Time::kFramesPerSecond); frames > 0; --frames)
        Step();
}

void Driver::Until(const std::function<bool()>& condition, std::string_view what, float seconds) {
    const double deadline = Time::RealNow() + seconds;
    // Checked before the first step, so a condition that already holds costs no time, and once
    // more at the deadline before giving up.
    while (!condition()) {
        if (Time::RealNow() >= deadline)
            throw DriveFailure(fmt::format("waited {} s in vain for {}", seconds, what));
        Step();
    }
}

std::optional<Vec2> Driver::Find(const std::string& target) const {
    const Reach reach(m_Display.Canvas());
    const size_t blank = target.find(' ');
    // The first word decides: `hex 3,4` goes to the `hex` kind with `3,4` as its place, while a
    // word that is no kind is matched against the widgets.
    if (const auto kind = TargetKinds().find(target.substr(0, blank)); kind != TargetKinds().end()) {
        const std::optional<Vec2> point = kind->second(target.substr(blank + 1));
        return point && reach.ReachesWorld(*point) ? point : std::nullopt;
    }
    for (const Reach::Widget& widget : reach.Matching(target)) {
        if (widget.IsEnabled)
            return widget.Point;
    }
    return std::nullopt;
}

Vec2 Driver::Await(const std::string& target) {
    std::optional<Vec2> point;
    // At rest means found at two checks in a row, one step apart, and moved by less than 2 pixels:
    // a button sliding 5 pixels a step is waited for, one creeping by 1 is not. The first check
    // always fails, as there is no earlier point, and a target that vanishes has to be found twice
    // again.
    const auto isAtRest = [&] {
        const std::optional<Vec2> before = std::exchange(point, Find(target));
        return before && point && (*point - *before).Length() < 2;
    };
    Until(isAtRest, target + ", which is missing, hidden, covered or disabled", kPatienceSeconds);
    return *point;
}

void Driver::Tap(Vec2 point) {
    Hold(point, 2 * Time::kStep, [] {});
}

// beforeRelease runs while the button is still down. The wait at the end lets the game handle the
// release before the next command.
void Driver::Hold(Vec2 point, float seconds, const std::function<void()>& beforeRelease) {
    SendMouse(QEvent::MouseButtonPress, point);
    Wait(seconds);
    beforeRelease();
    SendMouse(QEvent::MouseButtonRelease, point);
    Wait(2 * Time::kStep);
}

void Driver::Drag(Vec2 from, Vec2 to) {
    SendMouse(QEvent::MouseButtonPress, from);
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        Step();
        // Twelve even moves, one a step: from 0 to 120 they fall at 10, 20 and so on, and the last
        // lands on `to`. Without the cast the division would give 0 until the last frame.
        SendMouse(QEvent::MouseMove, from + (to - from) * (static_cast<float>(frame) / kDragFrames));
    }
    // The finger rests before it lifts, or a list would fly on.
    Wait(0.2f);
    SendMouse(QEvent::MouseButtonRelease, to);
    Wait(2 * Time::kStep);
}

void Driver::Wheel(Vec2 point, int notches) {
    const QPointF position = m_Display.Canvas().mapToScene({point.X, point.Y});
    // Qt counts 120 to a notch, so -3 notches become -360, which scrolls down.
    QWheelEvent event(position, position, {}, {0, notches * 120}, {}, {}, Qt::NoScrollPhase, false);
    event.setTimestamp(Timestamp());
    QCoreApplication::sendEvent(&m_Display.Window(), &event);
    Wait(0.5f);
}

void Driver::Touch(int finger, TouchPhase phase, Vec2 point) {
    // Through the window system, as a touch screen's fingers come, so that each point is placed as the device would.
    static QPointingDevice* const screen = [] {
        // The application owns it, as the window system would.
        auto* device = new QPointingDevice("drive touch screen", 1, QInputDevice::DeviceType::TouchScreen,
                                           QPointingDevice::PointerType::Finger,
                                           QInputDevice::Capability::Position | QInputDevice::Capability::Area, 10, 0,
                                           {}, {}, QCoreApplication::instance());
        QWindowSystemInterface::registerInputDevice(device);
        return device;
    }();
    const bool isLifted = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
    // Checked before m_Fingers is written, or a move of an unknown finger would make it count as
    // down.
    if (!m_Fingers.contains(finger) && phase != TouchPhase::Began)
        throw DriveFailure(fmt::format("finger {} is not down", finger));
    m_Fingers[finger] = point;
    QList<QWindowSystemInterface::TouchPoint> points;
    // The event tells of all fingers that are down, not only the one that changed. If finger 1 is
    // down and 2 joins it, 1 is sent as stationary and 2 as pressed.
    for (const auto& [id, at] : m_Fingers) {
        QWindowSystemInterface::TouchPoint touch;
        touch.id = id;
        touch.state = id != finger                 ? QEventPoint::Stationary
                      : phase == TouchPhase::Began ? QEventPoint::Pressed
                      : isLifted                   ? QEventPoint::Released
                                                   : QEventPoint::Updated;
        const QPointF global = m_Display.Window().mapToGlobal(m_Display.Canvas().mapToScene({at.X, at.Y}));
        touch.area = QRectF(global - QPointF(1, 1), QSizeF(2, 2));
        touch.pressure = isLifted && id == finger ? 0 : 1;
        points.append(touch);
    }
    QWindowSystemInterface::handleTouchEvent<QWindowSystemInterface::SynchronousDelivery>(&m_Display.Window(), screen,
                                                                                          points);
    // Forgotten only now, because the event above still had to list the finger as released.
    if (isLifted)
        m_Fingers.erase(finger);
    Step();
}

void Driver::Type(std::string_view text) {
    // The whole text goes in one key press, not one for each letter.
    SendKey(Qt::Key_unknown, text);
}

void Driver::Back() {
    SendKey(Qt::Key_Escape, {});
}

void Driver::SendMouse(int type, Vec2 point) {
    const QPointF position = m_Display.Canvas().mapToScene({point.X, point.Y});
    // Qt wants the button that caused the event, then those held after it: a move has no cause but
    // the left button stays held, a release names the left button and leaves none held.
    QMouseEvent event(static_cast<QEvent::Type>(type), position, position, position,
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, {});
    event.setTimestamp(Timestamp());
    QCoreApplication::sendEvent(&m_Display.Window(), &event);
}

void Driver::SendKey(int key, std::string_view text) {
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, {}, ToQString(text));
        QCoreApplication::sendEvent(&m_Display.Window(), &event);
        Step();
    }
}

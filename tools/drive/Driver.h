#pragma once

#include "engine/core/Vec2.h"
#include "engine/platform/Input.h"

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

class Engine;
class QuickDisplay;

/// A command could not be carried out, or the game reported an error meanwhile.
class DriveFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Plays the game on its stepped clock through real pointer and key events.
class Driver {
public:
    static constexpr float kUntilSeconds = 120;

    Driver(Engine& engine, QuickDisplay& display) : m_Engine(engine), m_Display(display) {}

    /// Runs one line of a script. Blank lines and those that start with # do nothing.
    void Run(std::string_view line);

    /// Throws if the game logs an error.
    void Step();
    void Wait(float seconds);
    /// Steps until `condition` holds, and throws with `what` after `seconds` of game time.
    void Until(const std::function<bool()>& condition, std::string_view what, float seconds = kUntilSeconds);

    /// Where a finger reaches `target` (a widget's name, a "text", or a kind of `DriveTarget`), in canvas pixels.
    std::optional<Vec2> Find(const std::string& target) const;
    /// As a player would, gives a moving or covered target a few seconds to come to rest.
    Vec2 Await(const std::string& target);

    void Tap(Vec2 point);
    void Hold(Vec2 point, float seconds, const std::function<void()>& beforeRelease);
    void Drag(Vec2 from, Vec2 to);
    void Wheel(Vec2 point, int notches);
    /// Puts a finger down at `point`, moves it there or lifts it there, as a touch screen tells of it: beside the other
    /// fingers that are down. `finger` tells one from another.
    void Touch(int finger, TouchPhase phase, Vec2 point);
    void Type(std::string_view text);
    void Back();

    QuickDisplay& Display() const { return m_Display; }

private:
    void SendMouse(int type, Vec2 point);
    void SendKey(int key, std::string_view text);

    Engine& m_Engine;
    QuickDisplay& m_Display;
    /// The fingers that are down, and where.
    std::map<int, Vec2> m_Fingers;
};

/// The words after a command. A "text" keeps its quotes, and `hex 3,4` counts as one word.
using DriveArguments = std::vector<std::string>;

/// Declared at namespace scope to add a command. `usage` starts with its name.
struct DriveCommand {
    DriveCommand(std::string usage, std::string help, std::function<void(Driver&, const DriveArguments&)> run);

    /// One line for each command.
    static std::string Help();
};

/// Declared at namespace scope to add a kind of target, such as `hex C,R`, which lies in the world.
struct DriveTarget {
    /// `locate` turns the word after `kind` into canvas pixels.
    DriveTarget(std::string kind, std::function<std::optional<Vec2>(const std::string& place)> locate);
};

/// Throws unless there is such an argument, of the kind asked for.
const std::string& WordAt(const DriveArguments& arguments, size_t index);
float NumberAt(const DriveArguments& arguments, size_t index);

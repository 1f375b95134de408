/*
 * Registers the general script commands: pointer, touch and key input, waiting, pictures and a
 * list of widgets. Each object at namespace scope enters its usage, help and function in the
 * driver's table, and Driver::Run later calls the function with the words after the name. Named
 * targets go through PointOf, which waits for them to come to rest, so a script needs no wait of
 * its own before a tap.
 */
#include "drive/Driver.h"
#include "drive/Reach.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/quick/QuickDisplay.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Text.h"

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

namespace {

constexpr float kHoldSeconds = 0.8f;

/// A drag may also start or end at a bare point of the canvas, written X,Y.
Vec2 PointOf(Driver& driver, const std::string& target) {
    // `120,40` gives two numbers and is used at once. `hex 3,4` also splits in two, but `hex 3` is
    // no number, so it is awaited as a target; a name without a comma gives a single part.
    const auto coordinates = Text::Split(target, ',');
    const auto x = Text::ParseFloat(coordinates.front());
    const auto y = Text::ParseFloat(coordinates.back());
    return coordinates.size() == 2 && x && y ? Vec2{*x, *y} : driver.Await(target);
}

// `gone` is met as soon as Find returns nothing, so a widget that is merely disabled counts as
// gone too.
void Until(Driver& driver, const DriveArguments& arguments) {
    // WordAt throws if there is no word at all, which lets the later branches use arguments[0]
    // directly.
    if (WordAt(arguments, 0) == "scene")
        driver.Until([&] { return Scenes::ActiveName() == WordAt(arguments, 1); }, "the scene " + WordAt(arguments, 1));
    else if (arguments[0] == "gone")
        driver.Until([&] { return !driver.Find(WordAt(arguments, 1)); }, WordAt(arguments, 1) + " to go");
    else
        driver.Until([&] { return driver.Find(arguments[0]).has_value(); }, arguments[0]);
}

void Shoot(Driver& driver, const DriveArguments& arguments) {
    // Qt picks the image format from the file's suffix, and save returns false if it can't write.
    if (!driver.Display().Window().grabWindow().save(QString::fromStdString(WordAt(arguments, 0))))
        throw DriveFailure("can't write " + arguments[0]);
}

void Dump(Driver& driver, const DriveArguments&) {
    // ordered_json prints keys in the order they were added, so the scene comes before the
    // widgets.
    nlohmann::ordered_json widgets = nlohmann::ordered_json::array();
    for (const Reach::Widget& widget : Reach(driver.Display().Canvas()).All()) {
        nlohmann::ordered_json entry;
        if (!widget.Name.empty())
            entry["name"] = widget.Name;
        if (!widget.Text.empty())
            entry["text"] = widget.Text;
        if (!widget.IsEnabled)
            entry["disabled"] = true;
        // An entry stays null until a key is set, so an enabled widget with neither name nor text
        // is left out.
        if (!entry.is_null())
            widgets.push_back(entry);
    }
    fmt::print("{}\n", nlohmann::ordered_json{{"scene", Scenes::ActiveName()}, {"widgets", widgets}}.dump());
}

const DriveCommand kTap("tap TARGET", "tap it, once it can be reached",
                        [](Driver& driver, const DriveArguments& arguments) {
                            driver.Tap(PointOf(driver, WordAt(arguments, 0)));
                        });

const DriveCommand kHold("hold TARGET [FILE.png]", "press it long; the picture is taken before letting go",
                         [](Driver& driver, const DriveArguments& arguments) {
                             driver.Hold(PointOf(driver, WordAt(arguments, 0)), kHoldSeconds, [&] {
                                 // Shoot reads its file name as word 0, so it gets a list of its
                                 // own.
                                 if (arguments.size() > 1)
                                     Shoot(driver, {arguments[1]});
                             });
                         });

const DriveCommand kDrag("drag TARGET TARGET", "drag from one to the other",
                         [](Driver& driver, const DriveArguments& arguments) {
                             // Both ends are found before the press, so the second must show
                             // without the drag having begun.
                             const Vec2 from = PointOf(driver, WordAt(arguments, 0));
                             driver.Drag(from, PointOf(driver, WordAt(arguments, 1)));
                         });

const DriveCommand kWheel("wheel TARGET NOTCHES", "turn the wheel over it; negative scrolls down",
                          [](Driver& driver, const DriveArguments& arguments) {
                              driver.Wheel(PointOf(driver, WordAt(arguments, 0)),
                                           static_cast<int>(NumberAt(arguments, 1)));
                          });

const DriveCommand kTouch("touch FINGER down|move|up TARGET",
                          "put a numbered finger down there, move it there or lift it there, the others staying",
                          [](Driver& driver, const DriveArguments& arguments) {
                              static const std::map<std::string, TouchPhase> phases = {
                                  {"down", TouchPhase::Began}, {"move", TouchPhase::Moved}, {"up", TouchPhase::Ended}};
                              // The phase is looked up before the target is awaited, so a wrong
                              // word fails at once.
                              const auto phase = phases.find(WordAt(arguments, 1));
                              if (phase == phases.end())
                                  throw DriveFailure("a finger goes down, moves or goes up");
                              driver.Touch(static_cast<int>(NumberAt(arguments, 0)), phase->second,
                                           PointOf(driver, WordAt(arguments, 2)));
                          });

const DriveCommand kType("type TEXT", "type into the field that was tapped",
                         [](Driver& driver, const DriveArguments& arguments) {
                             // Words are joined by one blank, so `type a   b` types `a b`; quotes
                             // stay and are typed as well.
                             driver.Type(fmt::format("{}", fmt::join(arguments, " ")));
                         });

const DriveCommand kBack("back", "press the back key", [](Driver& driver, const DriveArguments&) { driver.Back(); });

const DriveCommand kWait("wait SECONDS", "let game time pass",
                         [](Driver& driver, const DriveArguments& arguments) { driver.Wait(NumberAt(arguments, 0)); });

const DriveCommand kUntil("until [scene|gone] TARGET", "wait for it, for at most 120 s of game time", Until);
const DriveCommand kShot("shot FILE.png", "save a picture", Shoot);
const DriveCommand kDump("dump", "print the visible widgets as a line of JSON", Dump);

} // namespace

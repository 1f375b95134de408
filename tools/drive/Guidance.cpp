/*
 * Plays a tutorial by tapping what it points at. Follow waits for guidance, pauses as a player
 * would, looks again and taps, until its count is reached or the goal shows.
 */
#include "drive/Guidance.h"

#include "engine/scene/Component.h"
#include "tutorial/pointer/PointerFinger.h"

namespace {

/// About as long as a player takes to notice the finger.
constexpr float kReactionSeconds = 0.4f;

void Follow(Driver& driver, const DriveArguments& arguments) {
    constexpr int kMostTaps = 200;
    const bool hasGoal = WordAt(arguments, 0) == "until";
    const auto isAtGoal = [&] { return hasGoal && driver.Find(WordAt(arguments, 1)); };
    const int taps = hasGoal ? kMostTaps : static_cast<int>(NumberAt(arguments, 0));
    for (int tapped = 0; tapped < taps;) {
        driver.Until([&] { return isAtGoal() || FindGuidance(driver); }, "a tutorial to point at something");
        driver.Wait(kReactionSeconds);
        if (isAtGoal())
            return;
        // Looked up again because the guidance may have moved or gone during the pause; only a
        // real tap counts.
        if (const std::optional<Vec2> point = FindGuidance(driver)) {
            driver.Tap(*point);
            ++tapped;
        }
    }
    // With a goal, the loop runs out only after 200 taps; without one, running out is success.
    if (hasGoal)
        throw DriveFailure("the tutorial goes round in circles");
}

const DriveCommand kFollow("follow N | until TARGET", "tap where the tutorials point, N times or until it shows",
                           Follow);

} // namespace

std::optional<Vec2> FindGuidance(const Driver& driver) {
    // Words come before the finger: if either button can be tapped, the finger's place is not
    // looked at.
    for (const char* words : {"storyNext", "dialogContinue"}) {
        if (const std::optional<Vec2> point = driver.Find(words))
            return point;
    }
    const Ref<PointerFinger> finger = Find<PointerFinger>();
    const std::optional<Rect> target = finger ? finger->GetTarget() : std::nullopt;
    return target ? std::optional(target->Centre()) : std::nullopt;
}

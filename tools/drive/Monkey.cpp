#include "drive/Driver.h"
#include "drive/Reach.h"
#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/quick/QuickDisplay.h"
#include "engine/scene/Scenes.h"
#include "engine/world/Camera.h"

#include <fmt/ranges.h>

namespace {

constexpr size_t kMovesRemembered = 12;

/// Taps at random, and remembers its last moves for the report of a failure.
class Monkey {
public:
    explicit Monkey(Driver& driver) : m_Driver(driver), m_Random(Engine::Current().Options().Seed + Time::Frame()) {}

    void Play(int moves) {
        try {
            for (int move = 0; move < moves; ++move) {
                Move();
                m_Driver.Wait(m_Random.Range(0.0f, 0.5f));
            }
        } catch (const DriveFailure& failure) {
            throw DriveFailure(fmt::format("{}; in {}, after: {}", failure.what(), Scenes::ActiveName(), fmt::join(m_Moves, ", ")));
        }
    }

private:
    void Move() {
        std::vector<Reach::Widget> choices;
        m_Driver.Until([&] { return !(choices = Choices()).empty(); }, "anything to tap: a dead end");
        const Vec2 anywhere{m_Random.Range(0.0f, Camera::ScreenSize().X), m_Random.Range(0.0f, Camera::ScreenSize().Y)};
        const float roll = m_Random.Value();
        if (roll < 0.04f) {
            Remember("back");
            m_Driver.Back();
        } else if (roll < 0.5f && Reach(m_Driver.Display().Canvas()).ReachesWorld(anywhere)) {
            Remember(fmt::format("{:.0f},{:.0f}", anywhere.X, anywhere.Y));
            m_Driver.Tap(anywhere);
        } else {
            const Reach::Widget& widget = m_Random.Pick(choices);
            Remember(widget.Name.empty() ? fmt::format("{:.0f},{:.0f}", widget.Point.X, widget.Point.Y) : widget.Name);
            m_Driver.Hold(widget.Point, roll > 0.97f ? 0.7f : 2 * Time::kStep, [] {});
        }
    }

    std::vector<Reach::Widget> Choices() const {
        std::vector<Reach::Widget> widgets = Reach(m_Driver.Display().Canvas()).All();
        std::erase_if(widgets, [](const Reach::Widget& widget) {
            return !widget.IsTappable || !widget.IsEnabled || widget.Name == "quitGame";
        });
        return widgets;
    }

    void Remember(std::string move) {
        m_Moves.push_back(std::move(move));
        if (m_Moves.size() > kMovesRemembered)
            m_Moves.pop_front();
    }

    Driver& m_Driver;
    RandomStream m_Random;
    std::deque<std::string> m_Moves;
};

const DriveCommand kMonkey("monkey N", "N random taps, quitting aside; fails on an error or a dead end",
                           [](Driver& driver, const DriveArguments& arguments) {
                               Monkey(driver).Play(static_cast<int>(NumberAt(arguments, 0)));
                           });

} // namespace

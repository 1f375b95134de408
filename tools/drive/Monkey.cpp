/*
 * Plays the game with random input for the command `monkey N`. Each move waits until Reach finds
 * something to tap, rolls one number that settles the kind of move, notes the move and then
 * carries it out through the Driver. The tap counts feed back into later picks, so neglected
 * widgets gain ground. After each move a match that has gone on too long is handed to AutoFight
 * for a while.
 */
#include "drive/AutoFight.h"
#include "drive/Guidance.h"
#include "drive/Reach.h"
#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/quick/QuickDisplay.h"
#include "engine/scene/Scenes.h"
#include "engine/world/Camera.h"
#include "match/referee/MatchState.h"
#include "session/startup/SceneNames.h"

#include <QQuickWindow>
#include <fmt/ranges.h>

namespace {

constexpr size_t kMovesRemembered = 12;
constexpr int kMovesOfAMatch = 40;
constexpr float kAutoFightSecondsPerMove = 4;
// Input that a text field may trip over: a lone space, markup mixed with format placeholders and
// escapes, and characters beyond ASCII, one of which takes two UTF-16 units.
constexpr const char* kTypedTexts[] = {"Bramble", "7", " ", "<b>{0}%s\\\"", "Ærø 龍 🐉"};

/// A widget's appeal starts at 1 and fades with each tap, but for the ways into a match, out of one, and out of a
/// screen.
const std::map<std::string, float> kFixedAppeals = {{"launch", 4},         {"battle", 0.5f}, {"surrenderMatch", 0.05f},
                                                    {"leaveMatch", 0.05f}, {"close", 0.25f}, {"back", 0.25f}};

std::string Describe(Vec2 point) {
    return fmt::format("{:.0f},{:.0f}", point.X, point.Y);
}

/// The cells of a list differ only in their number, and count as one widget.
std::string KindOf(const Reach::Widget& widget) {
    // "cell12" becomes "cell". For an empty name or one of digits alone, npos + 1 wraps to 0 and
    // the kind is empty, so unnamed widgets share one count.
    return widget.Name.substr(0, widget.Name.find_last_not_of("0123456789") + 1);
}

/// Taps at random, rather what it has tapped least, and remembers its last moves for the report of a failure.
class Monkey {
public:
    // The frame number is added to the seed so that a second monkey in the same run doesn't repeat
    // the first one's moves.
    explicit Monkey(Driver& driver) : m_Driver(driver), m_Random(Engine::Current().Options().Seed + Time::Frame()) {}

    void Play(int moves) {
        try {
            for (int move = 0; move < moves; ++move) {
                Move();
                m_Driver.Wait(m_Random.Range(0.0f, 0.5f));
                HurryLongMatch();
            }
        } catch (const DriveFailure& failure) {
            // Only a DriveFailure gets the scene and the last moves added; other exceptions pass
            // through as they are.
            throw DriveFailure(
                fmt::format("{}; in {}, after: {}", failure.what(), Scenes::ActiveName(), fmt::join(m_Moves, ", ")));
        }
    }

    std::string Summary() const {
        return fmt::format("{} different widgets; moves by scene: {}", m_TapsByWidget.size(), m_MovesByScene);
    }

private:
    void Move() {
        std::vector<Reach::Widget> choices;
        // The condition fills `choices` as it tests it, so the list is not empty below, which Pick
        // and PickByAppeal rely on.
        m_Driver.Until([&] { return !(choices = Choices()).empty(); }, "anything to tap: a dead end");
        const Vec2 anywhere{m_Random.Range(0.0f, Camera::ScreenSize().X), m_Random.Range(0.0f, Camera::ScreenSize().Y)};
        // The one roll is tested branch by branch, and a branch whose other condition fails lets
        // it fall to the next. A roll of 0.3 types if a text field has the focus, otherwise taps
        // the world if `anywhere` reaches it, and otherwise taps a widget.
        const float roll = m_Random.Value();
        if (roll < 0.04f) {
            // Each branch remembers its move before making it, so a move that fails is the last
            // one in the report.
            Remember("back");
            m_Driver.Back();
        } else if (roll < 0.07f) {
            const Vec2 from = m_Random.Pick(choices).Point;
            Remember(fmt::format("drag {} {}", Describe(from), Describe(anywhere)));
            m_Driver.Drag(from, anywhere);
        } else if (const auto pointedAt = roll > 0.6f ? FindGuidance(m_Driver) : std::nullopt) {
            Remember(Describe(*pointedAt));
            m_Driver.Tap(*pointedAt);
        } else if (roll < 0.4f && IsTyping()) {
            const std::string text = m_Random.Pick(kTypedTexts);
            Remember("type " + text);
            m_Driver.Type(text);
        } else if (roll < 0.5f && Reach(m_Driver.Display().Canvas()).ReachesWorld(anywhere)) {
            Remember(Describe(anywhere));
            m_Driver.Tap(anywhere);
        } else {
            const Reach::Widget& widget = PickByAppeal(choices);
            Remember(widget.Name.empty() ? Describe(widget.Point) : widget.Name);
            // A roll above 0.97 gets here only when there was no guidance to follow, and then
            // makes a long press; otherwise the press lasts two steps.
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

    // A weighted pick in one pass: each widget replaces the current pick with a chance of its
    // appeal over the total so far. With appeals 1 and 0.25, the second wins with 0.25 / 1.25, or
    // one time in five. `choices` must not be empty, and the result refers into it.
    const Reach::Widget& PickByAppeal(const std::vector<Reach::Widget>& choices) {
        float total = 0;
        const Reach::Widget* picked = &choices.front();
        for (const Reach::Widget& widget : choices) {
            const float appeal = AppealOf(KindOf(widget));
            total += appeal;
            if (m_Random.Range(0.0f, total) <= appeal)
                picked = &widget;
        }
        ++m_TapsByWidget[KindOf(*picked)];
        return *picked;
    }

    // A fixed appeal ignores the count. Other kinds get 1 / (1 + taps), so 1/4 after three taps.
    float AppealOf(const std::string& kind) const {
        if (const auto fixed = kFixedAppeals.find(kind); fixed != kFixedAppeals.end())
            return fixed->second;
        const auto taps = m_TapsByWidget.find(kind);
        return taps == m_TapsByWidget.end() ? 1.0f : 1.0f / static_cast<float>(1 + taps->second);
    }

    bool IsTyping() const {
        const QQuickItem* focus = m_Driver.Display().Window().activeFocusItem();
        return focus && focus->isVisible() && focus->inherits("QQuickTextInput");
    }

    /// Random taps seldom end a match, so the AI takes over, and the taps grow rare. The introduction allows no AI.
    void HurryLongMatch() {
        const Ref<MatchState> match = Find<MatchState>();
        if (!match || !match->IsMatchStarted() || match->IsMatchOver() ||
            Scenes::ActiveName() == SceneNames::Introduction) {
            // Leaving the match drops the AI and the count, so the next match starts with its full
            // share of random moves.
            m_MovesInMatch = 0;
            m_Fight.reset();
        } else if (++m_MovesInMatch > kMovesOfAMatch) {
            if (!m_Fight)
                m_Fight.emplace();
            // From the 41st move on, each move is followed by up to four real seconds of AI. The
            // clock satisfies the wait as well, so a fight that goes on longer is no failure.
            const double end = Time::RealNow() + kAutoFightSecondsPerMove;
            m_Driver.Until([&] { return m_Fight->HasEnded() || Time::RealNow() >= end; }, "the AI");
        }
    }

    void Remember(std::string move) {
        ++m_MovesByScene[Scenes::ActiveName()];
        m_Moves.push_back(std::move(move));
        if (m_Moves.size() > kMovesRemembered)
            m_Moves.pop_front();
    }

    Driver& m_Driver;
    RandomStream m_Random;
    std::deque<std::string> m_Moves;
    std::map<std::string, int> m_TapsByWidget;
    std::map<std::string, int> m_MovesByScene;
    int m_MovesInMatch = 0;
    std::optional<AutoFight> m_Fight;
};

const DriveCommand kMonkey("monkey N", "N random taps, quitting aside; fails on an error or a dead end",
                           [](Driver& driver, const DriveArguments& arguments) {
                               Monkey monkey(driver);
                               monkey.Play(static_cast<int>(NumberAt(arguments, 0)));
                               fmt::print("{}\n", monkey.Summary());
                           });

} // namespace

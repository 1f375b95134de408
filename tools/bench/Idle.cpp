/*
 * Measures what the game costs in processor time and draws while nobody touches it, first at the
 * main menu and then in a battle that waits for the player. RunIdle starts a virtual X server,
 * points the process at it, and runs the engine in real time with two watches that check at the
 * end of each frame. When the menu's watch is done it enters the stage and arms the battle's
 * watch, which quits the engine when it is done in turn. The figures are read after that.
 */
#include "app/LaunchOptions.h"
#include "bench/Benchmark.h"
#include "bench/PreparedPlayer.h"
#include "bench/ProcessCpu.h"
#include "engine/Engine.h"
#include "engine/platform/Files.h"
#include "engine/quick/Application.h"
#include "engine/quick/QuickDisplay.h"
#include "engine/scene/Scenes.h"
#include "entities/contracts/IEntity.h"
#include "match/referee/MatchState.h"
#include "modes/adventure/Adventure.h"

#include <QGuiApplication>
#include <QProcess>
#include <nlohmann/json.hpp>

namespace {

// How long the game is left after the first still frame before counting begins, so that the work
// of arriving there is not measured.
constexpr double kSettleSeconds = 3;
constexpr double kWatchSeconds = 10;
constexpr int kStage = 5;

/// A virtual screen of its own, whose server's time is counted with the game's as a player's machine pays both.
class VirtualScreen {
public:
    VirtualScreen() {
        // With -displayfd 1 the server picks a free display number and writes it to its standard
        // output once it accepts connections, so the first output also tells that it is ready.
        m_Server.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x720x24", "-nolisten", "tcp"});
        if (!m_Server.waitForStarted() || !m_Server.waitForReadyRead(10'000))
            throw std::runtime_error("Xvfb could not be started to give the game a screen of its own");
        // A line of "7" and a newline becomes ":7".
        qputenv("DISPLAY", ":" + m_Server.readLine().trimmed());
    }
    ~VirtualScreen() {
        m_Server.terminate();
        m_Server.waitForFinished();
    }

    /// The processor time that the screen's server has taken so far.
    double CpuSeconds() const { return ProcessCpuSeconds(static_cast<long>(m_Server.processId())); }

private:
    QProcess m_Server;
};

/// Waits for a still moment, then counts what the game spends while nobody touches it.
class StillWatch : public Tracked {
public:
    // While this is empty the watch does not begin, which lets one watch wait for another to arm
    // it.
    std::function<bool()> IsStill;
    std::function<void()> OnDone;
    double CpuPercent = 0;
    /// With the screen's server's share, which the window costs too.
    double WindowCpuPercent = 0;
    double DrawsPerSecond = 0;

    StillWatch(QQuickWindow& window, const VirtualScreen& screen) : m_Screen(screen) {
        QObject::connect(&window, &QQuickWindow::frameSwapped, [this] { ++m_Draws; });
        Engine::Current().OnFrameEnd.Subscribe(this, &StillWatch::Check);
    }

private:
    // Goes through three stages, at most one step a frame: the first still frame sets
    // m_StillSince, three seconds later the counters are taken as a baseline, and ten seconds
    // after that the differences become the figures.
    void Check() {
        const double now = Time::RealNow();
        if (!m_StillSince) {
            if (IsStill && IsStill())
                m_StillSince = now;
        } else if (!m_WatchedSince && now - *m_StillSince >= kSettleSeconds) {
            m_WatchedSince = now;
            m_CpuAtStart = OwnCpuSeconds();
            m_ServerCpuAtStart = m_Screen.CpuSeconds();
            m_Draws = 0;
        } else if (m_WatchedSince && now - *m_WatchedSince >= kWatchSeconds && OnDone) {
            const double watched = now - *m_WatchedSince;
            // Percent of one processor: 0.5 seconds of processor time over 10 watched seconds
            // gives 5, and a game busy on several threads can pass 100.
            CpuPercent = 100 * (OwnCpuSeconds() - m_CpuAtStart) / watched;
            WindowCpuPercent = CpuPercent + 100 * (m_Screen.CpuSeconds() - m_ServerCpuAtStart) / watched;
            DrawsPerSecond = m_Draws / watched;
            // The callback is taken out before it runs, and the branch above needs one, so the
            // figures are written once and then stay as they are.
            std::exchange(OnDone, nullptr)();
        }
    }

    const VirtualScreen& m_Screen;
    std::optional<double> m_StillSince;
    std::optional<double> m_WatchedSince;
    double m_CpuAtStart = 0;
    double m_ServerCpuAtStart = 0;
    int m_Draws = 0;
};

bool IsMenuStill() {
    return Scenes::ActiveName() == "MainMenu";
}

// The battle rests only when it has started, is not over, has no action under way and is on a turn
// of this player's own fighter, since otherwise the game would be acting by itself.
bool IsBattleStill() {
    const Ref<MatchState> match = Find<MatchState>();
    if (!match || !match->IsMatchStarted() || match->IsMatchOver())
        return false;
    const Ref<IEntity> onTurn = match->GetEntityOnTurn();
    return onTurn && onTurn->IsPlayer() && onTurn->IsMine() && !match->IsTurnChanging() && match->AreActionsEmpty();
}

void EnterStage() {
    const Ref<Adventure> adventure = Find<Adventure>();
    if (!adventure || !adventure->GetStage(kStage))
        throw std::runtime_error("the prepared player has no adventure to enter");
    adventure->SetLaunchedStage(kStage);
    Scenes::Load(Adventure::kSceneName);
}

/// A still main menu and then a still battle, each left alone for ten seconds in a real window on a screen of its own.
nlohmann::ordered_json RunIdle(const BenchOptions& options) {
    const Files::TemporaryFolder data;
    PlayOnceBefore(data.Path(), options.Text("account", "tests/accounts/veteran.json"));
    // Comes before the application, because Qt reads DISPLAY when it connects to the screen, and
    // is destroyed after it, so the server outlives the window.
    const VirtualScreen screen;
    const auto application = MakeApplication(Screen::Desktop);
    QuickDisplay display({1280, 640});
    Engine engine({.DataFolder = data.Path()}, &display);

    StillWatch menu(display.Window(), screen);
    StillWatch battle(display.Window(), screen);
    menu.IsStill = IsMenuStill;
    menu.OnDone = [&] {
        EnterStage();
        battle.IsStill = IsBattleStill;
    };
    battle.OnDone = [&] { engine.Quit(); };
    LaunchGame({.DataFolder = data.Path()});
    RunInRealTime(engine);
    return {{"menu_cpu_pct", menu.CpuPercent},
            {"menu_window_cpu_pct", menu.WindowCpuPercent},
            {"menu_draws_per_s", menu.DrawsPerSecond},
            {"battle_cpu_pct", battle.CpuPercent},
            {"battle_window_cpu_pct", battle.WindowCpuPercent},
            {"battle_draws_per_s", battle.DrawsPerSecond}};
}

const Benchmark kIdle("idle [--account FILE]", RunIdle);

} // namespace

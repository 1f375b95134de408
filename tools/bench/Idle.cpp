#include "app/LaunchOptions.h"
#include "bench/Benchmark.h"
#include "bench/PreparedPlayer.h"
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
#include <sys/resource.h>

namespace {

constexpr double kSettleSeconds = 3;
constexpr double kWatchSeconds = 10;
constexpr int kStage = 5;

double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](timeval time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// A virtual screen of its own, for a machine that has none.
class VirtualScreen {
public:
    VirtualScreen() {
        if (!qEnvironmentVariableIsEmpty("DISPLAY"))
            return;
        m_Server.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x720x24", "-nolisten", "tcp"});
        if (!m_Server.waitForStarted() || !m_Server.waitForReadyRead(10'000))
            throw std::runtime_error("there is no display, and Xvfb could not be started to give one");
        qputenv("DISPLAY", ":" + m_Server.readLine().trimmed());
    }
    ~VirtualScreen() {
        m_Server.terminate();
        m_Server.waitForFinished();
    }

private:
    QProcess m_Server;
};

/// Waits for a still moment, then counts what the game spends while nobody touches it.
class StillWatch : public Tracked {
public:
    std::function<bool()> IsStill;
    std::function<void()> OnDone;
    double CpuPercent = 0;
    double DrawsPerSecond = 0;

    explicit StillWatch(QQuickWindow& window) {
        QObject::connect(&window, &QQuickWindow::frameSwapped, [this] { ++m_Draws; });
        Engine::Current().OnFrameEnd.Subscribe(this, &StillWatch::Check);
    }

private:
    void Check() {
        const double now = Time::RealNow();
        if (!m_StillSince) {
            if (IsStill && IsStill())
                m_StillSince = now;
        } else if (!m_WatchedSince && now - *m_StillSince >= kSettleSeconds) {
            m_WatchedSince = now;
            m_CpuAtStart = ProcessCpuSeconds();
            m_Draws = 0;
        } else if (m_WatchedSince && now - *m_WatchedSince >= kWatchSeconds && OnDone) {
            const double watched = now - *m_WatchedSince;
            CpuPercent = 100 * (ProcessCpuSeconds() - m_CpuAtStart) / watched;
            DrawsPerSecond = m_Draws / watched;
            std::exchange(OnDone, nullptr)();
        }
    }

    std::optional<double> m_StillSince;
    std::optional<double> m_WatchedSince;
    double m_CpuAtStart = 0;
    int m_Draws = 0;
};

bool IsMenuStill() {
    return Scenes::ActiveName() == "MainMenu";
}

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

/// A still main menu and then a still battle, each left alone for ten seconds in a real window.
nlohmann::ordered_json RunIdle(const BenchOptions& options) {
    const Files::TemporaryFolder data;
    PlayOnceBefore(data.Path(), options.Text("account", "tests/accounts/veteran.json"));
    const VirtualScreen screen;
    const auto application = MakeApplication(Screen::Desktop);
    QuickDisplay display({1280, 640});
    Engine engine({.DataFolder = data.Path()}, &display);

    StillWatch menu(display.Window());
    StillWatch battle(display.Window());
    menu.IsStill = IsMenuStill;
    menu.OnDone = [&] {
        EnterStage();
        battle.IsStill = IsBattleStill;
    };
    battle.OnDone = [&] { engine.Quit(); };
    LaunchGame({.DataFolder = data.Path()});
    RunInRealTime(engine);
    return {{"menu_cpu_pct", menu.CpuPercent},
            {"menu_draws_per_s", menu.DrawsPerSecond},
            {"battle_cpu_pct", battle.CpuPercent},
            {"battle_draws_per_s", battle.DrawsPerSecond}};
}

const Benchmark kIdle("idle [--account FILE]", RunIdle);

} // namespace

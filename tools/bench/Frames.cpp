#include "bench/Benchmark.h"
#include "contract/GameConfigurations.h"
#include "drive/AutoFight.h"
#include "drive/DrivenGame.h"
#include "drive/Reach.h"
#include "engine/platform/Files.h"
#include "engine/quick/QuickDisplay.h"
#include "engine/quick/SpriteCache.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Text.h"
#include "entities/spawning/EntitySpawner.h"
#include "entities/spawning/EntityTemplates.h"
#include "match/referee/MatchState.h"
#include "modes/adventure/Adventure.h"
#include "session/startup/SceneLoader.h"

#include <algorithm>
#include <malloc.h>
#include <nlohmann/json.hpp>
#include <numeric>
#include <ranges>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr size_t kFighters = 12;
constexpr float kBattleSeconds = 60;
constexpr int kStage = 5;

double ResidentMiB() {
    const auto pages = Text::ParseInt(Text::Split(Files::Read("/proc/self/statm").value(), ' ').at(1));
    return static_cast<double>(pages.value()) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

int CountItems(const QQuickItem& item) {
    int count = 1;
    for (const QQuickItem* child : item.childItems())
        count += CountItems(*child);
    return count;
}

/// What the game holds at the main menu between battles: the allocator's live blocks, as opposed to the pages that it
/// keeps after a free, the share of them that is the sprite cache, and the objects that could pile up.
class HoldingsMeter {
public:
    void Measure(QQuickWindow& window) {
        const struct mallinfo2 heap = mallinfo2();
        m_HeapMiB.push_back(Round(static_cast<double>(heap.uordblks + heap.hblkhd)));
        m_SpriteMiB.push_back(Round(static_cast<double>(KeptSpriteBytes())));
        m_Items.push_back(CountItems(*window.contentItem()));
        m_Components.push_back(AppState<SceneGraph>().Components().size());
    }

    nlohmann::ordered_json Figures() const {
        return {{"heap_mib", m_HeapMiB},
                {"sprite_cache_mib", m_SpriteMiB},
                {"items", m_Items},
                {"components", m_Components}};
    }

private:
    static double Round(double bytes) { return std::round(bytes / (1 << 20) * 10) / 10; }

    std::vector<double> m_HeapMiB;
    std::vector<double> m_SpriteMiB;
    std::vector<int> m_Items;
    std::vector<size_t> m_Components;
};

/// Draws after every frame, as a window would, and times the two halves, the drawing split at the scene graph's sync.
class FrameMeter : public Tracked {
public:
    /// One frame's times, in milliseconds from its start.
    struct Frame {
        double Logic = 0;
        double Sync = 0;
        double Render = 0;
        double Whole = 0;
    };

    std::vector<double> LogicMs;
    std::vector<double> FrameMs;

    explicit FrameMeter(QQuickWindow& window) : m_Window(window) {
        Engine::Current().OnFrameBegin.Subscribe(this, &FrameMeter::EndFrame);
        m_Connections = {
            QObject::connect(&window, &QQuickWindow::beforeSynchronizing, [this] { m_SyncBegan = Elapsed(); }),
            QObject::connect(&window, &QQuickWindow::beforeRendering, [this] { m_RenderBegan = Elapsed(); }),
            QObject::connect(&window, &QQuickWindow::afterRendering, [this] { m_Rendered = Elapsed(); })};
    }

    ~FrameMeter() override {
        for (const QMetaObject::Connection& connection : m_Connections)
            QObject::disconnect(connection);
    }

    /// The `count` slowest frames, each with its number counted from the first measured, slowest first.
    nlohmann::ordered_json Slowest(size_t count) const {
        std::vector<size_t> order(m_Frames.size());
        std::iota(order.begin(), order.end(), 0);
        std::ranges::sort(order, std::greater{}, [this](size_t index) { return m_Frames[index].Whole; });
        nlohmann::ordered_json slowest = nlohmann::ordered_json::array();
        for (const size_t index : order | std::views::take(count))
            slowest.push_back(Split(index));
        return slowest;
    }

    /// The last frame measured in which a scene's components started, as `Slowest` gives each; null when there was
    /// none.
    nlohmann::ordered_json LastStart() const { return m_LastStart ? Split(*m_LastStart) : nlohmann::ordered_json(); }

private:
    static double Tenths(double milliseconds) { return std::round(milliseconds * 10) / 10; }

    nlohmann::ordered_json Split(size_t index) const {
        const Frame& frame = m_Frames[index];
        return {{"frame", index + 1},
                {"ms", Tenths(frame.Whole)},
                {"logic_ms", Tenths(frame.Logic)},
                {"sync_ms", Tenths(frame.Sync)},
                {"render_ms", Tenths(frame.Render)}};
    }

    void EndFrame() {
        // A scene's components start in the frame after the one that brings it in.
        if (std::exchange(m_IsStarting, Scenes::IsStarting()))
            m_LastStart = m_Frames.size();
        Frame frame{.Logic = Elapsed()};
        m_SyncBegan = m_RenderBegan = m_Rendered = frame.Logic;
        QEvent draw(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&m_Window, &draw);
        frame.Whole = Elapsed();
        // A frame in which nothing changed is not drawn, and neither signal comes.
        frame.Sync = m_RenderBegan - m_SyncBegan;
        frame.Render = m_Rendered - m_RenderBegan;
        m_Frames.push_back(frame);
        LogicMs.push_back(frame.Logic);
        FrameMs.push_back(frame.Whole);
        m_FrameBegan = Clock::now();
    }

    double Elapsed() const { return std::chrono::duration<double, std::milli>(Clock::now() - m_FrameBegan).count(); }

    QQuickWindow& m_Window;
    std::vector<QMetaObject::Connection> m_Connections;
    std::vector<Frame> m_Frames;
    std::optional<size_t> m_LastStart;
    bool m_IsStarting = false;
    Clock::time_point m_FrameBegan = Clock::now();
    double m_SyncBegan = 0;
    double m_RenderBegan = 0;
    double m_Rendered = 0;
};

/// A prepared player at the main menu, with nothing open.
class MenuGame {
public:
    explicit MenuGame(const BenchOptions& options)
        : m_Options{.DataFolder = m_Data.Path(),
                    .AccountFile = options.Text("account", "tests/accounts/veteran.json"),
                    .Seed = static_cast<uint64_t>(options.Int("seed", 1))},
          m_Game(m_Options) {
        LaunchGame(m_Options);
        GetDriver().Run("until scene MainMenu");
        ReturnToMenu();
    }

    Driver& GetDriver() { return m_Game.GetDriver(); }
    QQuickWindow& Window() { return GetDriver().Display().Window(); }

    void ReturnToMenu() {
        Scenes::Load("MainMenu");
        GetDriver().Wait(2);
        Window().grabWindow();
    }

    /// As the adventure's map launches a stage: through the loading scene.
    void EnterBattle() {
        const Ref<Adventure> adventure = Find<Adventure>();
        adventure->SetLaunchedStage(kStage);
        SceneLoader::LoadScene(Adventure::kSceneName);
        GetDriver().Until([] { return Find<MatchState>() && Find<MatchState>()->IsMatchStarted(); }, "the match");
    }

private:
    Files::TemporaryFolder m_Data;
    LaunchOptions m_Options;
    DrivenGame m_Game;
};

/// The longest frame after tapping each entry of the main menu for the first time.
std::pair<std::string, double> SlowestPanel(MenuGame& game) {
    std::pair<std::string, double> slowest;
    for (const Reach::Widget& entry : Reach(game.GetDriver().Display().Canvas()).All()) {
        if (!entry.IsTappable || !entry.IsEnabled)
            continue;
        {
            const FrameMeter meter(game.Window());
            game.GetDriver().Tap(entry.Point);
            game.GetDriver().Wait(1);
            if (const double longest = Percentile(meter.FrameMs, 1); longest > slowest.second)
                slowest = {entry.Name, longest};
        }
        game.ReturnToMenu();
    }
    return slowest;
}

void CrowdTheBoard() {
    for (size_t count = Find<MatchState>()->GetAliveEntities().size(); count < kFighters; ++count) {
        const int team = count % 2 ? GameConfigurations::Team1Id : GameConfigurations::Team2Id;
        Find<EntitySpawner>()->SpawnEntity(EntityTemplates::Instance().Get("moss-golem"), team);
    }
}

constexpr size_t kSlowestShown = 3;

/// The longest frame while the battle loads and starts, the slowest few of them, and the battle's first, in which its
/// components start.
nlohmann::ordered_json LoadingFrames(MenuGame& game) {
    const FrameMeter meter(game.Window());
    game.EnterBattle();
    game.GetDriver().Wait(1);
    return {{"load_ms_max", Percentile(meter.FrameMs, 1)},
            {"load_slowest", meter.Slowest(kSlowestShown)},
            {"battle_start_frame", meter.LastStart()}};
}

/// The longest frame while the wheel zooms the board in and out, a notch at a time, resting between, and the slowest
/// few of them.
nlohmann::ordered_json ZoomFrames(MenuGame& game) {
    constexpr int kNotches = 3;
    const Vec2 middle = game.GetDriver().Display().CanvasSize() * 0.5f;
    const FrameMeter meter(game.Window());
    for (const int direction : {1, -1}) {
        for (int notch = 0; notch < kNotches; ++notch) {
            game.GetDriver().Wheel(middle, direction);
            game.GetDriver().Wait(0.5f);
        }
    }
    return {{"zoom_ms_max", Percentile(meter.FrameMs, 1)}, {"zoom_slowest", meter.Slowest(kSlowestShown)}};
}

nlohmann::ordered_json RunFrames(const BenchOptions& options) {
    // As the game on screen does.
    DrawSpritesInBackground(true);
    QuickDisplay::CompileInBackground(true);
    MenuGame game(options);
    const nlohmann::ordered_json load = LoadingFrames(game);
    if (options.Text("only") == "load")
        return load;
    const nlohmann::ordered_json zoom = ZoomFrames(game);
    if (options.Text("only") == "zoom")
        return zoom;
    CrowdTheBoard();
    game.GetDriver().Wait(1);
    game.Window().grabWindow();

    nlohmann::ordered_json figures;
    {
        const AutoFight fight;
        const FrameMeter meter(game.Window());
        for (const double end = Time::RealNow() + kBattleSeconds; Time::RealNow() < end && !fight.HasEnded();)
            game.GetDriver().Step();
        figures = {{"frames", meter.FrameMs.size()},
                   {"logic_ms_p99", Percentile(meter.LogicMs, 0.99)},
                   {"frame_ms_p95", Percentile(meter.FrameMs, 0.95)},
                   {"rss_mib", ResidentMiB()}};
        figures.update(zoom);
        figures.update(load);
    }
    game.ReturnToMenu();
    const auto [panel, milliseconds] = SlowestPanel(game);
    figures["panel_open_ms_max"] = milliseconds;
    figures["slowest_panel"] = panel;
    return figures;
}

nlohmann::ordered_json RunMemory(const BenchOptions& options) {
    MenuGame game(options);
    std::vector<int> everyTenth;
    HoldingsMeter atMenu;
    for (int battle = 1; battle <= options.Int("count", 100); ++battle) {
        game.EnterBattle();
        for (const AutoFight fight; !fight.HasEnded(); game.Window().grabWindow())
            game.GetDriver().Wait(3);
        if (battle % 10 == 0)
            everyTenth.push_back(static_cast<int>(ResidentMiB()));
        game.ReturnToMenu();
        if (battle % 10 == 0)
            atMenu.Measure(game.Window());
    }
    return {{"rss_mib_every_tenth_battle", everyTenth}, {"at_menu_every_tenth_battle", atMenu.Figures()}};
}

const Benchmark kFrames("frames [--account FILE] [--seed S] [--only load|zoom]", RunFrames);
const Benchmark kMemory("memory [--count N] [--account FILE] [--seed S]", RunMemory);

} // namespace

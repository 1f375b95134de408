/*
 * Plays the adventure on Normal with a new hero, with no display, and reports as JSON how the hero
 * fared. Run starts the game in a temporary folder. Then Play walks the regions, PlayRegion the
 * stages, Clear repeats one stage until it is won or given up, and Fight drives a single match.
 * Each of them waits through Until, which steps the engine and turns a logged error into an
 * exception. Clear and Fight share the counters that Play and PlayRegion report. TryMode belongs
 * after Play, since it measures the hero that the adventure left in the same running game.
 */
#include "bench/Benchmark.h"
#include "bench/ModeRun.h"
#include "bench/Outfitter.h"
#include "drive/AutoFight.h"
#include "drive/DrivenGame.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Text.h"
#include "foundation/transitions/UITransition.h"
#include "items/equipment/Equipment.h"
#include "liveops/levels/Levels.h"
#include "match/adventure/AdventureFinish.h"
#include "match/referee/MatchState.h"
#include "modes/adventure/Adventure.h"
#include "modes/adventure/AdventureStars.h"
#include "modes/adventure/notices/FreePackRewardUI.h"
#include "session/login/BackendAuthentication.h"
#include "session/startup/SceneLoader.h"
#include "session/startup/SceneNames.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {

/// In the order of the free packs.
enum class HeroClass { Warrior, Archer, Sorcerer, Terramorpher };
// Indexed by the value of HeroClass, so the two lists must keep the same order and length: Archer
// has the value 1 and gets Ranged.
constexpr std::array kFavourites{SkillMainType::Melee, SkillMainType::Ranged, SkillMainType::Magical,
                                 SkillMainType::Terramorph};

constexpr int kMostAttempts = 25;
/// A fight that goes on longer is a stand-off, and is given up.
constexpr int kMostRounds = 50;
// Bounds a single wait in Until, not the whole run, as each wait sets its own deadline.
constexpr double kLongestWaitSeconds = 3600;

/// A new player who goes through the adventure on Normal, in the real game without a display.
class CampaignRun : public Tracked {
public:
    // The outfitter is handed Until, so that any wait it makes steps the engine and reports errors
    // in the same way.
    CampaignRun(HeroClass heroClass, bool isVerbose)
        : m_Class(heroClass),
          m_IsVerbose(isVerbose),
          m_Outfitter(kFavourites.at(static_cast<size_t>(heroClass)), Until) {}

    // Regions are taken in order and the walk ends at the first that is a bonus or still locked.
    // The lock is asked about only when the loop gets there, so what the earlier regions opened
    // counts.
    nlohmann::ordered_json Play(int regionCount) {
        Until([] { return Find<BackendAuthentication>() && Scenes::ActiveName() != SceneNames::Authentication; });
        GoToMenu();
        nlohmann::ordered_json regions;
        for (const AdventureRegionData& region : Find<Adventure>()->Regions()) {
            // A count of -1 never equals a size and so means no limit, while 0 plays no region.
            if (std::ssize(regions) == regionCount || region.IsBonus() || !region.IsRegionUnlocked(Difficulty::Normal))
                break;
            regions.push_back(PlayRegion(region));
        }
        return {{"class", EnumName(m_Class)}, {"stages_cleared", m_Cleared},
                {"attempts", m_Attempts},     {"worst_stage_attempts", m_WorstAttempts},
                {"replays", m_Replays},       {"stand_offs", m_StandOffs},
                {"regions", regions}};
    }

    /// How the hero, as the adventure has left it, fares in each fight of a side mode.
    nlohmann::ordered_json TryMode(GameMode mode, int runs) {
        // The hero is outfitted once for the mode, not before each run.
        m_Outfitter.Prepare(0);
        nlohmann::ordered_json fights;
        for (const ModeRun::Entry& entry : ModeRun::GetEntries(mode)) {
            int won = 0;
            std::vector<int> reached;
            // Each finished run adds one entry, so the list is also the loop's counter. A stalled
            // run is not counted as a loss but ends the whole benchmark.
            while (std::ssize(reached) < runs) {
                const ModeRun run(entry);
                if (run.IsStalled)
                    throw std::runtime_error("the game is stuck in " + Scenes::ActiveName());
                won += run.IsWon;
                reached.push_back(run.Reached);
                GoToMenu();
            }
            fights[fmt::format("{} {}", entry.Index, EnumName(entry.Difficulty))] = {{"won", won},
                                                                                     {"reached", reached}};
        }
        return fights;
    }

private:
    // The condition is tested before the first step, so one that already holds costs no step.
    // Errors are looked at right after each step, so an error still throws when the same step has
    // fulfilled the condition.
    static void Until(const std::function<bool()>& condition) {
        const double deadline = Time::RealNow() + kLongestWaitSeconds;
        while (!condition()) {
            Engine::Current().Step();
            if (const std::vector<std::string> errors = Log::TakeErrors(); !errors.empty())
                throw std::runtime_error(errors.front());
            if (Time::RealNow() > deadline)
                throw std::runtime_error("the game is stuck in " + Scenes::ActiveName());
        }
    }

    static void GoToMenu() {
        if (Scenes::ActiveName() != SceneNames::MainMenu)
            SceneLoader::LoadScene(SceneNames::MainMenu);
        Until([] { return Scenes::ActiveName() == SceneNames::MainMenu; });
    }

    // Stops at the first stage that Clear gives up. The counters run over the whole adventure,
    // hence the values noted before the stages.
    nlohmann::ordered_json PlayRegion(const AdventureRegionData& region) {
        const int attemptsBefore = m_Attempts;
        const int clearedBefore = m_Cleared;
        for (const LevelAdventurePoint& stage : region.Stages) {
            if (!Clear(stage))
                break;
        }
        if (region.Region == AdventureRegion::Dodezi_1)
            Find<FreePackRewardUI>()->SelectClick(static_cast<int>(m_Class));
        if (m_IsVerbose)
            fmt::print(stderr, "{}\n", Outfitter::Describe());
        // Replays for loot are left out, as Clear counts them apart: ten stages cleared in 15
        // attempts give 0.667, reported as 0.67.
        const double winRate = static_cast<double>(m_Cleared - clearedBefore) / (m_Attempts - attemptsBefore);
        return {{"region", EnumName(region.Region)},
                {"win_rate", std::round(100 * winRate) / 100},
                {"level", Find<Levels>()->GetLevel()},
                {"stars", region.GetStars(Difficulty::Normal)},
                {"gear_score", Find<Equipment>()->GetGearScore()}};
    }

    /// After each loss it goes one stage further back for loot, as far as a region's length.
    bool Clear(const LevelAdventurePoint& stage) {
        // After losses 1, 2 and 3 at stage 12 it replays stages 11, 10 and 9. The remainder brings
        // it back to 11 once it has gone back by a region's length. Where GetStage finds no such
        // stage, the next attempt follows at once.
        for (int attempt = 1; attempt <= kMostAttempts; ++attempt) {
            ++m_Attempts;
            m_WorstAttempts = std::max(m_WorstAttempts, attempt);
            if (Fight(stage, attempt - 1)) {
                ++m_Cleared;
                return true;
            }
            if (const auto* earlier =
                    Find<Adventure>()->GetStage(stage.ID - 1 - (attempt - 1) % Campaign::StagesPerRegion)) {
                ++m_Replays;
                // The result is ignored: a replay neither clears a stage nor counts as an attempt.
                Fight(*earlier, 0);
            }
        }
        return false;
    }

    // Returns whether the fight earned a star, so a stand-off counts as lost. It leaves the game
    // in the main menu, ready for the next launch.
    bool Fight(const LevelAdventurePoint& stage, int losses) {
        Adventure& adventure = *Find<Adventure>();
        m_Outfitter.Prepare(losses);
        if (!adventure.CanLaunch())
            Time::ShiftWallClock(std::chrono::hours(3));
        // Moving the clock only makes the time pass. The game still has to be stepped until it
        // allows the launch, and until a running transition is over.
        Until([&] { return adventure.CanLaunch() && !Find<UITransition>()->IsRunning(); });
        adventure.LaunchStage(stage, Difficulty::Normal);
        Until([] { return Find<MatchState>() && Find<MatchState>()->IsMatchStarted(); });

        AutoFight fight;
        const MatchState& match = *Find<MatchState>();
        int stars = 0;
        // The stars arrive through this event alone and stay 0 without it.
        Find<AdventureFinish>()->OnRoomCleared.Subscribe(this, [&](int, int, int earned) { stars = earned; });
        Until([&] { return fight.HasEnded() || match.Round() > kMostRounds; });
        m_StandOffs += !fight.HasEnded();
        // A win is not left until its stars have arrived, or it would be returned as a loss.
        if (fight.IsWon())
            Until([&] { return stars > 0; });
        if (m_IsVerbose) {
            fmt::print(stderr, "stage {}: {} stars, {} rounds, {} damage taken\n", stage.ID, stars, match.Round(),
                       Find<AdventureStars>()->DamageTaken());
        }
        GoToMenu();
        return stars > 0;
    }

    HeroClass m_Class;
    bool m_IsVerbose;
    Outfitter m_Outfitter;
    int m_Cleared = 0;
    int m_Attempts = 0;
    int m_WorstAttempts = 0;
    int m_Replays = 0;
    // Counted in Fight, so stand-offs in replays are included, unlike in m_Attempts.
    int m_StandOffs = 0;
};

nlohmann::ordered_json Run(const BenchOptions& options) {
    const std::optional<HeroClass> heroClass = ParseEnum<HeroClass>(options.Text("class", "Warrior"));
    if (!heroClass)
        throw std::invalid_argument("--class is Warrior, Archer, Sorcerer or Terramorpher");

    EnsureApplication();
    const Files::TemporaryFolder data;
    const LaunchOptions launch{.DataFolder = data.Path(), .Seed = static_cast<uint64_t>(options.Int("seed", 1))};
    // Declared after the folder and before the run, so the run is destroyed first and the folder
    // outlives the engine that keeps its data there.
    const Engine engine({launch.DataFolder, launch.Seed, true, kSteppedWallClockStart});
    LaunchGame(launch);
    CampaignRun run(*heroClass, options.Int("verbose", 0) != 0);
    nlohmann::ordered_json figures = run.Play(options.Int("regions", -1));
    for (const GameMode mode : ModeRun::kModes) {
        // The option is the mode's name in lower case, and a mode without runs is left out of the
        // figures.
        if (const int runs = options.Int(Text::Lower(EnumName(mode)), 0); runs > 0)
            figures[EnumName(mode)] = run.TryMode(mode, runs);
    }
    return figures;
}

const Benchmark
    kCampaign("campaign [--seed S] [--class Warrior|Archer|Sorcerer|Terramorpher] [--regions N] [--verbose 1] "
              "[--challenge|--tower|--raid|--draft|--godfight RUNS]",
              Run);

} // namespace

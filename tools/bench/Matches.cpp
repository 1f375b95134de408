/*
 * Plays many seeded matches as fast as the engine can step, and reports stalls, logged errors,
 * turn times and a digest of the outcomes. RunMatches loads the catalogs once, and MatchBatch then
 * gives each seed a new engine and data folder. Most seeds set a random hero that plays itself
 * against random enemies, and Watch steps that match to its end; the others launch the real game
 * and run a side mode. The counts, turn times and digest add up in the batch over all seeds until
 * Report turns them into figures.
 */
#include "ai/control/AIControllerPlayer.h"
#include "ai/entity/AIEntityTemplate.h"
#include "app/LaunchOptions.h"
#include "app/scenes/SceneSets.h"
#include "bench/Benchmark.h"
#include "bench/ModeRun.h"
#include "board/layouts/GameMaps.h"
#include "board/state/HexMapState.h"
#include "board/view/HexMapCreator.h"
#include "contract/GameConfigurations.h"
#include "drive/DrivenGame.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scenes.h"
#include "entities/contracts/IEntityHitpoints.h"
#include "entities/spawning/EntitySpawner.h"
#include "entities/spawning/EntityTemplates.h"
#include "items/ores/OreCatalog.h"
#include "match/collectables/MatchCollectables.h"
#include "match/flow/MatchManager.h"
#include "match/objects/MatchObjects.h"
#include "match/ores/MatchOres.h"
#include "match/referee/SingleplayerMatchState.h"
#include "session/startup/SceneNames.h"
#include "skills/SkillCatalog.h"

#include <ctime>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

namespace {

using Clock = std::chrono::steady_clock;

// In the game's time, not the machine's. It limits a single turn in Watch and the wait for the
// main menu in PlayModeRun.
constexpr double kStallSeconds = 60;
/// Random skills can make two sides that are unable to hurt each other.
constexpr int kLastRound = 40;
constexpr int kMostEnemies = 4;
constexpr int kMostOres = 4;
/// One seed in so many is a whole run of a side mode, which the veteran plays in the real game.
constexpr int kSeedsPerModeRun = 8;
/// Just past the first choice of a bonus.
constexpr int kLastFloor = 5;

// Draws a hero with random hitpoints and skills. Shuffling the whole list and keeping its front
// gives different skills without redrawing, but the catalog has to hold at least MaxSkills hero
// skills, as resize would fill a shorter list with zeros.
std::unique_ptr<const EntityTemplate> DrawHero() {
    std::vector<int> skills;
    for (const ScriptableSkill* skill : SkillCatalog::Instance().HeroSkills())
        skills.push_back(skill->ID);
    Dice().Shuffle(skills);
    skills.resize(GameConfigurations::MaxSkills);
    // fmt reads doubled braces as literal ones, so 250 hitpoints and skills 3 and 7 give "MaxHP":
    // 250, "Skills": [3,7] inside a JSON object.
    constexpr auto kHero = R"({{"Id": "bench-hero", "Class": "PlayerEntitySkilled", "MaxHP": {}, "Skills": [{}]}})";
    const std::string hero = fmt::format(kHero, Dice().Range(100, 400), fmt::join(skills, ","));
    return EntityTemplates::Make(ContentNode::Parse(hero, "the benchmark's hero"));
}

/// A hero that plays itself, against random enemies on a random board of a random region.
class RandomMatchManager : public MatchManager {
public:
    // Keeps a reference only, so the template has to outlive the manager.
    explicit RandomMatchManager(const EntityTemplate& hero) : m_Hero(hero) {}

    MatchDescription Describe() const override { return {.Region = m_Region}; }

    std::vector<const Ore*> DrawOres() const override {
        return OreCatalog::Instance().GetAdventureMatchOres(m_Region, Difficulty::Hard, 0, kMostOres);
    }

private:
    void SetUpMatch() override {
        const std::vector<std::string> maps = GameMaps::Get().GetPlayableMapNames();
        Find<HexMapCreator>()->CreateMap(Dice().Pick(maps));
        EntitySpawner& spawner = *Find<EntitySpawner>();
        const Ref<IEntity> hero = spawner.SpawnEntity(m_Hero, GameConfigurations::Team1Id);

        std::vector<const EntityTemplate*> enemies = EntityTemplates::Instance().All();
        // Keeps only the templates that the AI can play; the cast gives null for the rest.
        std::erase_if(enemies, [](const auto* fighter) { return !dynamic_cast<const AIEntityTemplate*>(fighter); });
        for (int count = Dice().Range(1, kMostEnemies + 1); count > 0; --count)
            spawner.SpawnEntity(*Dice().Pick(enemies), GameConfigurations::Team2Id);

        Find<SingleplayerMatchState>()->StartMatch();
        hero->Get<AIControllerPlayer>()->RefreshAutoPlay();
    }

    const EntityTemplate& m_Hero;
    // Drawn once, when the manager is made, so that the match's description and its ores agree on
    // the region.
    AdventureRegion m_Region = static_cast<AdventureRegion>(Dice().Range(0, int(AdventureRegion::Zozaro_3) + 1));
};

/// The figures of a batch of matches.
class MatchBatch : public Tracked {
public:
    void Play(uint64_t seed) {
        // The hero's template has to outlive the engine's fighters.
        std::unique_ptr<const EntityTemplate> hero;
        const Files::TemporaryFolder data;
        // Declared after the data folder and so destroyed before it, which keeps the folder in
        // place while the engine shuts down.
        Engine engine({data.Path(), seed, true, kSteppedWallClockStart});
        // With the default seed 1 and count 100, the seeds 8, 16 and so on up to 96 are mode runs,
        // 12 in all.
        if (seed % kSeedsPerModeRun == 0) {
            PlayModeRun(engine, data.Path(), seed);
        } else {
            hero = DrawHero();
            LoadMatch(*hero);
            engine.Step();
            Watch(engine, *Find<MatchState>(), seed);
        }
        // Adds the engine's clock as it stands at the end, which counts on the clock starting near
        // zero for each engine.
        m_GameSeconds += Time::RealNow();
        if (const size_t errors = Log::TakeErrors().size(); errors > 0) {
            m_Errors += errors;
            m_FailedSeeds.push_back(seed);
        }
    }

    // The speedup is game time over wall time: 3000 game seconds played in 60 real ones give 50.
    // Turn times come only from the matches that Watch steps, not from mode runs.
    nlohmann::ordered_json Report(int matches, std::chrono::duration<double> wallTime) const {
        return {{"matches", matches},
                {"stalled", m_Stalled},
                {"errors", m_Errors},
                {"ai_ms_p95", Percentile(m_TurnMilliseconds, 0.95)},
                {"speedup", m_GameSeconds / wallTime.count()},
                {"digest", fmt::format("{:016x}", m_Digest)},
                {"won", m_Won},
                {"undecided", m_Undecided},
                {"mode_runs", m_ModeRuns},
                {"failed_seeds", m_FailedSeeds}};
    }

private:
    void PlayModeRun(Engine& engine, const std::filesystem::path& data, uint64_t seed) {
        // Resolves links first, so if content is a link into the project, its parent is the
        // project's folder, where the tests' accounts lie.
        const auto project = std::filesystem::canonical(Files::AssetRoot() / "content").parent_path();
        LaunchGame({.DataFolder = data, .AccountFile = project / "tests/accounts/veteran.json", .Seed = seed});
        while (Scenes::ActiveName() != SceneNames::MainMenu && Time::RealNow() < kStallSeconds)
            engine.Step();
        // Dividing first makes successive mode runs take successive modes: seed 8 gives 1 and seed
        // 16 gives 2, before the remainder wraps them round the list. Using the seed itself would
        // step by eight and could skip modes.
        const GameMode mode = ModeRun::kModes[seed / kSeedsPerModeRun % ModeRun::kModes.size()];
        const std::vector<ModeRun::Entry> entries = ModeRun::GetEntries(mode);
        const ModeRun run(Dice().Pick(entries), kLastFloor);
        ++m_ModeRuns[EnumName(mode)];
        m_Won += run.IsWon;
        m_Undecided += run.IsUndecided;
        Digest(run.IsWon);
        Digest(run.Reached);
        if (run.IsStalled)
            CountStall(seed);
    }

    void CountStall(uint64_t seed) {
        ++m_Stalled;
        m_FailedSeeds.push_back(seed);
    }

    static void LoadMatch(const EntityTemplate& hero) {
        // The scene's name makes it an adventure match, which is the mode with the most extras.
        Scenes::Load("Game_Adventure", [&hero](SceneBuilder& scene) {
            scene.Add<SingleplayerMatchState>();
            scene.Add<HexMapState>();
            AddBattleRules(scene);
            scene.Add<MatchOres>();
            scene.Add<MatchObjects>();
            scene.Add<MatchCollectables>();
            scene.Add<RandomMatchManager>(hero);
        });
    }

    /// The processor time of a whole turn, with its casts and idle frames, bounds the AI's thinking from above.
    void Watch(Engine& engine, MatchState& match, uint64_t seed) {
        double turnBegan = Time::RealNow();
        std::clock_t turnBeganAt = std::clock();
        // The handler refers to locals of Watch, so the engine must not be stepped after Watch
        // returns.
        match.OnTurnChanged.Subscribe(this, [&](int turnId) {
            const std::clock_t now = std::clock();
            // The exchange yields the last turn's start and stores this one's in the same step.
            // With a million clocks a second, a difference of 30000 is 30 ms. The first sample
            // runs from the call of Watch to the first change of turn.
            m_TurnMilliseconds.push_back(1000.0 * (now - std::exchange(turnBeganAt, now)) / CLOCKS_PER_SEC);
            turnBegan = Time::RealNow();
            Digest(turnId);
            // Hitpoints go in as well as the turn, so two runs that differ in damage get different
            // digests even if the same side wins.
            for (const Ref<IEntity>& entity : match.GetAliveEntities())
                Digest(entity->GetHitpoints()->GetCurrent());
        });
        match.OnMatchEnded.Subscribe(this, [this](bool won) {
            m_Won += won;
            Digest(won);
        });

        const auto isStalled = [&] { return Time::RealNow() - turnBegan > kStallSeconds; };
        // Round 40 is still played, and reaching round 41 ends the loop and counts the match as
        // undecided. A stall is counted separately, with its seed.
        while (!match.IsMatchOver() && match.Round() <= kLastRound && !isStalled())
            engine.Step();
        m_Undecided += match.Round() > kLastRound;
        if (isStalled())
            CountStall(seed);
    }

    // FNV-1a, a number at a time.
    void Digest(int value) { m_Digest = (m_Digest ^ static_cast<uint32_t>(value)) * 0x100000001b3; }

    int m_Stalled = 0;
    int m_Won = 0;
    int m_Undecided = 0;
    std::map<std::string, int> m_ModeRuns;
    size_t m_Errors = 0;
    double m_GameSeconds = 0;
    // Carried from match to match without a reset, so it covers the whole batch and depends on the
    // order of the seeds. Comparing two digests makes sense only for the same count and first
    // seed.
    uint64_t m_Digest = 0xcbf29ce484222325;
    std::vector<double> m_TurnMilliseconds;
    std::vector<uint64_t> m_FailedSeeds;
};

/// Match n is played with the seed S + n, so `--count 1 --seed X` replays one that failed.
nlohmann::ordered_json RunMatches(const BenchOptions& options) {
    const int count = options.Int("count", 100);
    const int seed = options.Int("seed", 1);
    // Done before the clock starts, so loading the catalogs does not lower the speedup.
    for (void (*load)() : Content::CatalogLoaders())
        load();

    EnsureApplication();
    MatchBatch batch;
    const Clock::time_point began = Clock::now();
    for (int match = 0; match < count; ++match)
        batch.Play(seed + match);
    return batch.Report(count, Clock::now() - began);
}

const Benchmark kMatches("matches [--count N] [--seed S]", RunMatches);

} // namespace

/*
 * Runs a draft match as a series of waves on one board with one hero. `SetUpMatch` builds the
 * board, then the hero, then the first wave, and starts the referee last. Between waves,
 * `CanLeadOver` decides whether the run goes on, and `ChangeRoutine` reshapes the arena, counts
 * the fight and spawns the next wave.
 */
#include "match/draft/DraftModeMatchManager.h"

#include "ai/entity/AIEntityTemplate.h"
#include "board/view/HexMapCreator.h"
#include "contract/GameConfigurations.h"
#include "engine/core/Log.h"
#include "entities/contracts/IEntity.h"
#include "entities/spawning/EntitySpawner.h"
#include "hud/start/MatchStartUI.h"
#include "modes/draft/DraftMode.h"
#include "modes/draft/DraftSettings.h"
#include "skills/launch/ISkillLauncher.h"

namespace {

constexpr float kBreathSeconds = 0.5f;
constexpr float kStepSeconds = 1;

} // namespace

MatchDescription DraftModeMatchManager::Describe() const {
    return {.Title = fmt::format("Wave {}", CurrentWave()), .Score = CurrentWave()};
}

bool DraftModeMatchManager::HasFight(int number) const {
    return number <= DraftMode::MaxWave;
}

void DraftModeMatchManager::SetUpMatch() {
    const DraftSettings& settings = DraftSettings::Get();
    Find<HexMapCreator>()->CreateMap(settings.MapName);
    Find<EntitySpawner>()->SpawnPlayerEntity(*settings.Hero, GameConfigurations::Team1Id);
    SpawnWave();
    Find<SingleplayerMatchState>()->StartMatch();
}

// More than a check: a yes also advances the run in `DraftMode`, with the hero's present skills.
// It must be asked once per beaten wave.
bool DraftModeMatchManager::CanLeadOver() {
    Log::Info("[DraftModeMatchManager] SetNextWave");
    const Ref<IEntity> hero = Find<MatchState>()->GetMyAlivePetPlayerEntity();
    if (!hero || !hero->IsAlive())
        return false;
    Find<DraftMode>()->IncrementWave(hero->GetSkills());
    return true;
}

Routine DraftModeMatchManager::ChangeRoutine() {
    const Ref<IEntity> hero = Find<MatchState>()->GetMyAlivePetPlayerEntity();
    co_await Seconds(kBreathSeconds);

    // The wave beaten last is still the current one here, so the arena changes after waves 2, 4, 6
    // and so on. The hero was looked up before the pause, hence the second look at whether he
    // lives.
    if (CurrentWave() % 2 == 0 && hero && hero->IsAlive())
        hero->GetLauncher()->FreeUseSkill(*DraftSettings::Get().ReshapeSkill, hero->Object());
    co_await Seconds(kStepSeconds);

    // Has to come before `SpawnWave`, which buys its enemies by the current wave's number.
    CountFight();
    SpawnWave();
    Find<MatchStartUI>()->ShowSpawnEffects();
    co_await Seconds(kStepSeconds);
}

void DraftModeMatchManager::SpawnWave() const {
    const int wave = CurrentWave();
    // The wave number is both the budget and, through `GetMaxEnemies`, the limit on heads: 2 up to
    // wave 5, 3 from wave 6 and 4 from wave 13.
    const EnemyPool::Purchase purchase = DraftSettings::Get().Enemies.Buy(
        wave, GetMaxEnemies(wave), EnemyPool::BestFit::First, EnemyPool::LowestFloor::Honoured);
    for (const auto* enemy : purchase.Fighters)
        SpawnEnemy(*enemy);
}

/*
 * Drops pick-ups on free tiles, hands them to whoever arrives there, and clears them away.
 * `m_ActiveCollectables` is the one record of what lies on the board, and the handlers for turns,
 * steps and tile changes all work on it. A turn change expires old pick-ups and then rolls for new
 * ones; a step starts `CollectRoutine`, which waits, checks the list again and ends in `Collect`
 * or `Destroy`. Since a pick-up can go in several ways during that wait, the list decides whether
 * it still exists.
 */
#include "match/collectables/MatchCollectables.h"

#include "board/state/HexMapState.h"
#include "board/view/HexMapCreator.h"
#include "engine/core/Random.h"
#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityHitpoints.h"
#include "entities/contracts/IEntityMovement.h"
#include "entities/spawning/EntitySpawner.h"
#include "foundation/audio/GameAudio.h"
#include "foundation/text/GameColors.h"
#include "foundation/text/SpriteAssetUtility.h"
#include "hud/texts/WorldActionUI.h"
#include "match/collectables/MatchCollectable.h"
#include "match/referee/MatchState.h"
#include "match/timing/MatchTimeScale.h"
#include "skills/launch/ISkillLauncher.h"

namespace {

constexpr float kCollectDelay = 0.3f;
constexpr float kMPFontSize = 0.4f;

// The upper bounds are never drawn.
constexpr int MinHPIncrease = 10;
constexpr int MaxHPIncrease = 20;
constexpr int MinAPIncrease = 20;
constexpr int MaxAPIncrease = 40;
constexpr int MPIncrease = 2;

// Health heals 10 to 19 points, AP gives 20 to 39, and MP a fixed 2.
void Apply(const MatchCollectableData& kind, IEntity& player) {
    switch (kind.Type) {
    case MatchCollectableType::Health:
        player.GetHitpoints()->IncreaseHP(Dice().Range(MinHPIncrease, MaxHPIncrease), DamageType::Neutral);
        break;
    case MatchCollectableType::AP:
        player.IncreaseAP(Dice().Range(MinAPIncrease, MaxAPIncrease));
        break;
    case MatchCollectableType::MP:
        // A fighter who stands still shows every change of its points by itself: queued for it too, the "+2" would be
        // shown twice for one pick-up.
        if (player.GetMovement()->IsMoving())
            player.Get<WorldActionUI>()->QueueActionText(GameColors::COLOR_MP, MPIncrease, kMPFontSize,
                                                         AssetStatIcon::MP);
        player.IncreaseMP(MPIncrease);
        break;
    case MatchCollectableType::Skill:
        // `MatchCollectableData` fills `Skill` for this type only, and insists that it can be cast
        // on oneself, as it is here.
        player.GetLauncher()->LaunchSkill(*kind.Skill, player.Object());
        break;
    }
}

} // namespace

void MatchCollectables::OnCreate() {
    Find<MatchState>()->OnTurnChanged.Subscribe(this, &MatchCollectables::OnTurnChanged);
    Find<HexMapState>()->OnHexDataChanged.Subscribe(this, &MatchCollectables::OnHexDataChanged);
    EntitySpawner& spawner = *Find<EntitySpawner>();
    // Steps are reported by each entity's own movement, so every newcomer is subscribed to as it
    // spawns. One that had spawned before this line would walk over pick-ups without taking them.
    spawner.OnEntitySpawned.Subscribe(
        this, [this](IEntity& entity) { entity.GetMovement()->OnMoved.Subscribe(this, &MatchCollectables::OnMoved); });
    // A summon appears on its tile without a step, so its arrival is passed on as one.
    spawner.OnSummonSpawned.Subscribe(this, [this](int, int, IEntity& summon) { OnMoved(*summon.GetHex(), summon); });
}

// Runs its course only when a player's turn begins. Expired pick-ups go first, which frees their
// tiles for the new ones.
void MatchCollectables::OnTurnChanged() {
    const MatchState& match = *Find<MatchState>();
    if (const Ref<IEntity> entity = match.GetEntityOnTurn(); !entity || !entity->IsPlayer())
        return;
    // Loops over a copy, because `Destroy` erases from the list itself and would invalidate the
    // iteration.
    for (const Ref<MatchCollectable>& collectable : std::vector(m_ActiveCollectables)) {
        // Created in round 2, a pick-up stays through round 5 (2 + 3 < 5 is false) and goes on the
        // first player's turn of round 6.
        if (collectable->CreationRound + LifeTimeTurns < match.Round())
            Destroy(*collectable);
    }
    // Each try rolls for itself, so one turn may bring none or up to three pick-ups.
    for (int attempt = 0; attempt < MaxSpawnAmount; ++attempt) {
        if (Dice().Value() < SpawnChance)
            SpawnCollectable();
    }
}

void MatchCollectables::SpawnCollectable() {
    const MatchCollectableData& kind = Dice().Pick(MatchSettings::Instance().Collectables);
    std::vector<Hex*> hexes = Find<HexMapState>()->GetPassableHexes();
    // Keeps to one pick-up per tile: `GetCollectableOn` finds just the first, and a second would
    // stay out of reach beneath it.
    std::erase_if(hexes, [this](const Hex* hex) { return bool(GetCollectableOn(*hex)); });
    // With no free tile left the try is simply lost.
    if (!hexes.empty())
        Place(kind, *Dice().Pick(hexes));
}

void MatchCollectables::Place(const MatchCollectableData& kind, const Hex& hex) {
    m_ActiveCollectables.push_back(&Spawn<MatchCollectable>(kind, hex, Find<MatchState>()->Round()));
    GameAudio::PlaySound("item-appear");
}

// Compares tiles by address, so `hex` has to be the board's own object and not a copy of it. Gives
// null for a tile without a pick-up.
Ref<MatchCollectable> MatchCollectables::GetCollectableOn(const Hex& hex) const {
    const auto found =
        std::ranges::find_if(m_ActiveCollectables, [&](const auto& each) { return &each->Tile == &hex; });
    return found == m_ActiveCollectables.end() ? nullptr : *found;
}

// The pick-up stays listed until the delay is over. Two arrivals in that time start two routines,
// and the first to finish gets it.
void MatchCollectables::OnMoved(Hex& hex, IEntity& entity) {
    if (const Ref<MatchCollectable> collectable = GetCollectableOn(hex))
        Start(CollectRoutine(collectable, &entity));
}

Routine MatchCollectables::CollectRoutine(Ref<MatchCollectable> collectable, Ref<IEntity> entity) {
    // The delay stretches with the match's time scale: at a scale of 0.5 it lasts 0.15 seconds.
    co_await Seconds(kCollectDelay * MatchTimeScale::TimeScale());
    // Meanwhile it may have expired, gone with its tile or been taken: it would otherwise give its effect a second
    // time.
    if (std::ranges::count(m_ActiveCollectables, collectable) == 0)
        co_return;
    // If the taker itself is gone after the delay, the pick-up vanishes without an effect or a
    // sound.
    if (entity)
        Collect(*collectable, *entity);
    else
        Destroy(*collectable);
}

void MatchCollectables::Collect(MatchCollectable& collectable, IEntity& entity) {
    // A taker who has fallen meanwhile still takes it away, but gets nothing: the dead would otherwise be healed.
    if (entity.IsPlayer() && entity.IsAlive())
        Apply(collectable.Kind, entity);
    if (collectable.Kind.Type != MatchCollectableType::Skill)
        GameAudio::PlaySound("pick-up");
    // Its skill may have changed the very tile that it lies on, and taken it away with that tile: it would go twice.
    if (std::ranges::count(m_ActiveCollectables, &collectable) > 0)
        Destroy(collectable);
}

// A tile that has become impassable loses its pick-up, since nobody could step there to take it.
// Other changes to a tile leave it lying.
void MatchCollectables::OnHexDataChanged(const std::string& hexId) {
    const Hex& hex = *Find<HexMapCreator>()->GetHex(hexId);
    if (const Ref<MatchCollectable> collectable = GetCollectableOn(hex); collectable && hex.IsImpassable())
        Destroy(*collectable);
}

// Takes the pick-up off the list before it destroys itself, so the list holds no entry for one
// that has vanished. Callers make sure that it is still listed.
void MatchCollectables::Destroy(MatchCollectable& collectable) {
    std::erase(m_ActiveCollectables, &collectable);
    collectable.Vanish();
}

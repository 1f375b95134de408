#include "multiplayer/fighters/N_EntityHitpoints.h"

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityStatuses.h"
#include "entities/figure/EntityFigure.h"
#include "match/referee/MatchState.h"
#include "multiplayer/match/DuelRoom.h"
#include "multiplayer/match/NetworkView.h"

using enum RealtimeEvent;

namespace {

constexpr int kLeastHeroHP = 100;

} // namespace

N_EntityHitpoints::N_EntityHitpoints(int maxHP) : EntityHitpoints(maxHP) {}

N_EntityHitpoints::~N_EntityHitpoints() = default;

void N_EntityHitpoints::OnCreate() {
    NetworkView& view = *Get<NetworkView>();
    view.On(IncHP).Subscribe(this, &N_EntityHitpoints::OnIncHP);
    view.On(SetHP).Subscribe(this, &N_EntityHitpoints::OnSetHP);
    view.On(SetDeath).Subscribe(this, &N_EntityHitpoints::OnSetDeath);
    view.On(AbsorbDamage).Subscribe(this, [this] { OnAbsorbed.Raise(*Get<IEntity>()); });
    view.On(IncMaxHP).Subscribe(this, [this](const DuelEvent& event) { ChangeMax(event[0].Int(), true); });
}

void N_EntityHitpoints::OnStart() {
    const IEntity& entity = *Get<IEntity>();
    if (entity.IsMine())
        Get<NetworkView>()->Raise(SetHP, {entity.IsPlayer() ? std::max(GetMax(), kLeastHeroHP) : GetMax()});
}

bool N_EntityHitpoints::IsInvunerable() const {
    const StatusData* status = Get<IEntityStatuses>()->GetStatusData(StatusType::Invulnerability);
    return status && status->GetStacks() > m_AbsorptionsInFlight;
}

void N_EntityHitpoints::IncreaseHP(const HpUpdate& update, Callback<int> onFinished) {
    const NetworkView& view = *Get<NetworkView>();
    const Decision decision = Decide(update);
    if (decision.IsAbsorbed) {
        ++m_AbsorptionsInFlight;
        Get<IEntityStatuses>()->RemoveStacks(StatusType::Invulnerability, 1);
        return view.Raise(AbsorbDamage, {1}, {this, [this] { --m_AbsorptionsInFlight; }});
    }
    const auto report = [this, onFinished] {
        if (m_HasLastChangeLanded)
            onFinished(GetCurrent());
    };
    view.Raise(
        IncHP,
        {decision.Change, update.DamageType, update.OnTurnId, update.Amount - decision.Change, update.IsCritical},
        {this, report});
}

void N_EntityHitpoints::IncreaseMaxHP(int amount) {
    Get<NetworkView>()->Raise(IncMaxHP, {amount});
}

// A fixed loss of 1000 would leave a fighter that has gathered more hit points standing, so the removal takes them all.
void N_EntityHitpoints::RemoveFromMatch(bool, bool) {
    Get<NetworkView>()->Raise(IncHP, {-GetMax(), DamageType::Neutral, -1, 0, false});
}

void N_EntityHitpoints::OnIncHP(const DuelEvent& event) {
    // The death is set where the fighter falls, at the change that leaves it none (see below).
    m_HasLastChangeLanded = GetCurrent() > 0 || !IsDead();
    if (!m_HasLastChangeLanded)
        return Log::Info("[N_EntityHitpoints] EventIncreaseHP: Already dead");
    // The room has counted the change, so a senseless damage type must not keep it from being applied.
    const int change = event[0].Int();
    const int resisted = event[3].Int();
    Apply({.Amount = change + resisted,
           .OnTurnId = event[2].Int(),
           .DamageType = ToEnum<DamageType>(event[1].Int()).value_or(DamageType::Neutral),
           .IsCritical = event[4].Bool()},
          change);
    // The caster hears of its hit between the change and the resistance, and before any death.
    Find<DuelRoom>()->RunOnAppliedNow();
    if (resisted != 0)
        OnResisted.Raise(*Get<IEntity>(), resisted);
    if (GetCurrent() > 0)
        return;
    // The owner announces the death, and the turn waits for that word. But the fighter falls on every client at this
    // event, not at the owner's word: this client ends the duel at its own record of the death, so an owner who kept
    // quiet would keep its beaten hero standing here and the duel from ever ending for the other player.
    m_DeathAwaited = std::make_unique<ActionHold>(*Find<MatchState>(), SyncedAction::EntityDeath);
    if (Get<IEntity>()->IsMine())
        Get<NetworkView>()->Raise(SetDeath, {1});
    if (BeginDeath())
        Start(DeathRoutine());
}

void N_EntityHitpoints::OnSetHP(const DuelEvent& event) {
    if (GetCurrent() == 0 && !IsDead())
        Apply({.Amount = event[0].Int(), .DamageType = DamageType::Neutral}, event[0].Int());
}

void N_EntityHitpoints::OnSetDeath() {
    if (m_DeathAwaited)
        return m_DeathAwaited.reset();
    if (IsDead())
        return Log::Info("[N_EntityHitpoints] KillEntity: Already killed");
    if (BeginDeath())
        Start(DeathRoutine());
}

// The owner alone hears that its fighter died. Each client holds the turn until the death has shown; the owner's
// copy goes half a second after that, and the other client's copy with it.
Routine N_EntityHitpoints::DeathRoutine() {
    auto hold = std::make_unique<ActionHold>(*Find<MatchState>(), SyncedAction::EntityDeath);
    const bool isMine = Get<IEntity>()->IsMine();
    if (isMine)
        OnWeDied.Raise();
    RegisterDeath("");
    co_await WaitForTexts();
    Get<EntityFigure>()->Play(FigureMotion::Death);
    co_await Seconds(DestroyWait);
    if (!isMine)
        hold.reset();
    co_await Seconds(DestroyWait);
    if (isMine)
        Log::Info("[N_EntityHitpoints] Destroy: {}", Object().Name());
    Object().Destroy();
}

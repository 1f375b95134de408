/*
 * Carries out changes to a fighter's hit points and takes it off the board when they run out. A
 * change is decided first, without side effects, and then either uses up a stack of
 * invulnerability or is applied and announced. Reaching zero starts the death routine, while
 * silent and instant removals go their own way. All three share `m_IsLeaving`, which lets only the
 * first of them proceed; `m_IsDeathSet` marks a real death alone.
 */
#include "entities/hitpoints/EntityHitpoints.h"

#include "engine/core/Log.h"
#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityStats.h"
#include "entities/contracts/IEntityStatuses.h"
#include "entities/figure/EntityFigure.h"
#include "hud/texts/WorldActionUI.h"
#include "match/referee/MatchState.h"
#include "skills/damage/SkillDamageExtensions.h"

bool EntityHitpoints::IsInvunerable() const {
    return Get<IEntityStatuses>()->IsActive(StatusType::Invulnerability);
}

EntityHitpoints::Decision EntityHitpoints::Decide(const HpUpdate& update) const {
    // Losses are negative, but `GetDamage` is given a positive number: for -30 it gets 30, and if
    // it returns 20 the change is -20. Heals and piercing hits keep their amount.
    int change = update.Amount;
    if (change < 0 && !update.IsPiercing) {
        const float resistance = Get<IEntityStats>()->GetResistance(update.DamageType);
        // More than full resistance must not turn a hit into a heal.
        change = -std::max(SkillDamageExtensions::GetDamage(-change, resistance), 0);
    }
    // A hit that resistance has brought down to 0 uses up no stack, nor does one on a fighter
    // without hit points.
    return {change, change < 0 && m_HPCurrent > 0 && IsInvunerable()};
}

void EntityHitpoints::IncreaseHP(const HpUpdate& update, Callback<int> onFinished) {
    const Decision decision = Decide(update);
    // With -30 cut to -20 the event carries -20 + 30 = 10.
    if (decision.Change != update.Amount)
        OnResisted.Raise(*Get<IEntity>(), decision.Change - update.Amount);

    if (decision.IsAbsorbed) {
        Get<IEntityStatuses>()->RemoveStacks(StatusType::Invulnerability, 1);
        OnAbsorbed.Raise(*Get<IEntity>());
    } else {
        Apply(update, decision.Change);
        // True again for another hit on a fighter already at zero; `BeginDeath` then ends the
        // extra routine.
        if (m_HPCurrent <= 0)
            Start(DeathRoutine());
    }
    onFinished(m_HPCurrent);
}

void EntityHitpoints::Apply(const HpUpdate& update, int change) {
    // A heal that reached a fighter already dying would bring it back to life in everyone's eyes, the referee's and
    // the AI's among them, while it is being taken off the board.
    if (change > 0 && m_IsLeaving)
        return;

    // The stored value is clamped, but the event also tells of the full blow: with 10 left, a
    // change of -25 gives `Current` 0, `CurrentNoLimit` -15 and `Difference` -25.
    const int previous = std::exchange(m_HPCurrent, std::clamp(m_HPCurrent + change, 0, m_HPMax));
    if (m_HPCurrent < previous)
        Get<EntityFigure>()->Play(FigureMotion::Hit);
    OnHPChanged.Raise({.Entity = Get<IEntity>(),
                       .DamageType = update.DamageType,
                       .OnTurnId = update.OnTurnId,
                       .IsCritical = update.IsCritical,
                       .Previous = previous,
                       .Current = m_HPCurrent,
                       .CurrentNoLimit = previous + change,
                       .Difference = change,
                       .Resisted = update.Amount - change});
}

void EntityHitpoints::IncreaseMaxHP(int amount) {
    ChangeMax(amount, false);
}

void EntityHitpoints::ChangeMax(int amount, bool hpFirst) {
    // The same for the refill that comes with a higher maximum.
    if (m_IsLeaving)
        return;

    // Never below 1: a maximum of 50 changed by -80 becomes 1, and the current value follows it.
    m_HPMax = std::max(m_HPMax + amount, 1);
    const int previous = std::exchange(m_HPCurrent, m_HPMax);
    if (!hpFirst)
        OnMaxHPChanged.Raise(m_HPMax);
    OnHPChanged.Raise({.Entity = Get<IEntity>(), .Previous = previous, .Current = m_HPCurrent});
    if (hpFirst)
        OnMaxHPChanged.Raise(m_HPMax);
}

void EntityHitpoints::RemoveFromMatch(bool silent, bool instant) {
    // Emptied without `OnHPChanged`; what listeners hear of a removal is `OnWeDied`.
    m_HPCurrent = 0;
    if (!silent && !instant) {
        Start(DeathRoutine());
        return;
    }
    // A repeated removal, or one during a death, ends here, so `OnWeDied` is not raised twice.
    if (std::exchange(m_IsLeaving, true))
        return;

    OnWeDied.Raise();
    if (instant) {
        // Must come before `Destroy`, since it reads the id and name from the entity.
        RegisterDeath();
        Object().Destroy();
    } else {
        Start(SilentRemovalRoutine());
    }
}

bool EntityHitpoints::BeginDeath() {
    if (m_IsDeathSet)
        Log::Info("[EntityHitpoints] KillEntity: Already killed");
    // Also after a silent or instant removal, which would register the death a second time.
    if (std::exchange(m_IsLeaving, true))
        return false;
    // Set here alone, so `IsDead` stays false after a silent or instant removal.
    m_IsDeathSet = true;
    return true;
}

void EntityHitpoints::RegisterDeath(const std::string& name) {
    Find<MatchState>()->SetEntityDeath(Get<IEntity>()->GetId(), name);
}

void EntityHitpoints::RegisterDeath() {
    RegisterDeath(Get<IEntity>()->GetName());
}

Routine EntityHitpoints::WaitForTexts() {
    while (!Get<WorldActionUI>()->IsQueueFree())
        co_await NextFrame();
}

Routine EntityHitpoints::DeathRoutine() {
    if (!BeginDeath())
        co_return;
    {
        // The inner block bounds the hold's life: it spans the event, the registration and the
        // wait for the texts, and ends before the figure falls.
        const ActionHold hold(*Find<MatchState>(), SyncedAction::EntityDeath);
        OnWeDied.Raise();
        RegisterDeath();
        co_await WaitForTexts();
    }
    Get<EntityFigure>()->Play(FigureMotion::Death);
    co_await Seconds(DestroyWait);
    Object().Destroy();
}

// It shows nothing: the figure stands until it is taken off.
Routine EntityHitpoints::SilentRemovalRoutine() {
    // Two waits of 0.5 seconds: the death is registered after the first, and the fighter is
    // destroyed after the second.
    co_await Seconds(DestroyWait);
    RegisterDeath();
    co_await Seconds(DestroyWait);
    Object().Destroy();
}

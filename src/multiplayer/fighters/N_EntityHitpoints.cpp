#include "multiplayer/fighters/N_EntityHitpoints.h"

#include "engine/core/Enum.h"
#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityStatuses.h"
#include "multiplayer/match/NetworkView.h"

using enum RealtimeEvent;

void N_EntityHitpoints::OnCreate() {
    NetworkView& view = *Get<NetworkView>();
    view.On(IncHP).Subscribe(this, &N_EntityHitpoints::OnIncHP);
    view.On(AbsorbDamage).Subscribe(this, [this] { OnAbsorbed.Raise(*Get<IEntity>()); });
    view.On(IncMaxHP).Subscribe(this,
                                [this](const DuelEvent& event) { EntityHitpoints::IncreaseMaxHP(event[0].Int()); });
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
        return view.Raise(AbsorbDamage, {}, {this, [this] { --m_AbsorptionsInFlight; }});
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

void N_EntityHitpoints::RemoveFromMatch(bool, bool) {
    Get<NetworkView>()->Raise(IncHP, {-GetMax(), DamageType::Neutral, -1, 0, false});
}

void N_EntityHitpoints::OnIncHP(const DuelEvent& event) {
    m_HasLastChangeLanded = GetCurrent() > 0;
    if (!m_HasLastChangeLanded)
        return;
    // The room has counted the change, so a senseless damage type must not keep it from being applied.
    const int change = event[0].Int();
    const int resisted = event[3].Int();
    Apply({.Amount = change + resisted,
           .OnTurnId = event[2].Int(),
           .DamageType = ToEnum<DamageType>(event[1].Int()).value_or(DamageType::Neutral),
           .IsCritical = event[4].Bool()},
          change);
    if (resisted != 0)
        OnResisted.Raise(*Get<IEntity>(), -resisted);
    if (GetCurrent() <= 0)
        Fall();
}

#pragma once

#include "engine/scene/Component.h"
#include "entities/contracts/HpUpdate.h"

/// A fighter's hit points, and its death.
class IEntityHitpoints : public Component {
public:
    /// Raised for a change of the maximum too.
    Event<const HpUpdateData&> OnHPChanged;
    /// A stack of invulnerability has swallowed a loss.
    Event<IEntity&> OnAbsorbed;
    /// With the hit points that resistance kept off.
    Event<IEntity&, int> OnResisted;
    Event<int> OnMaxHPChanged;
    Event<> OnWeDied;

    virtual int GetCurrent() const = 0;
    virtual int GetMax() const = 0;
    int GetLost() const { return GetMax() - GetCurrent(); }
    /// The death sequence has begun; a silent or instant removal does not count.
    virtual bool IsDead() const = 0;
    virtual bool IsInvunerable() const = 0;

    /// Also refills, whatever the amount.
    virtual void IncreaseMaxHP(int amount) = 0;
    /// `onFinished` gets the hit points that are left.
    virtual void IncreaseHP(const HpUpdate& update, Callback<int> onFinished) = 0;
    void IncreaseHP(const HpUpdate& update) { IncreaseHP(update, nullptr); }
    void IncreaseHP(int amount, DamageType type) { IncreaseHP({.Amount = amount, .DamageType = type}); }

    virtual void RemoveFromMatch(bool silent, bool instant) = 0;
};

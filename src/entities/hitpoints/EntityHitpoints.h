#pragma once

#include "entities/contracts/IEntityHitpoints.h"

/// A fighter's hit points. A change is first decided (resistance, absorption) and then applied, here in one go.
class EntityHitpoints : public IEntityHitpoints {
public:
    /// Seconds from the death effect to the end of the fighter.
    static constexpr float DestroyWait = 0.5f;

    explicit EntityHitpoints(int maxHP) : m_HPCurrent(maxHP), m_HPMax(maxHP) {}

    int GetCurrent() const override { return m_HPCurrent; }
    int GetMax() const override { return m_HPMax; }
    bool IsDead() const override { return m_IsDeathSet; }
    bool IsInvunerable() const override;

    using IEntityHitpoints::IncreaseHP;
    void IncreaseHP(const HpUpdate& update, Callback<int> onFinished) override;
    void IncreaseMaxHP(int amount) override;
    void RemoveFromMatch(bool silent, bool instant) override;

protected:
    /// Raises the maximum and refills; `hpFirst` tells of the refill before the new maximum.
    void ChangeMax(int amount, bool hpFirst);
    /// What is to become of a requested change.
    struct Decision {
        int Change = 0;
        bool IsAbsorbed = false;
    };

    /// Changes nothing.
    Decision Decide(const HpUpdate& update) const;
    /// Stores and announces a decided change; a death is up to the caller.
    void Apply(const HpUpdate& update, int change);

    /// False when the fighter is dying or leaving already.
    bool BeginDeath();
    void RegisterDeath(const std::string& name);
    void RegisterDeath();
    /// Lets the last numbers rise before the figure falls.
    Routine WaitForTexts();

private:
    Routine DeathRoutine();
    Routine SilentRemovalRoutine();

    int m_HPCurrent;
    int m_HPMax;
    bool m_IsDeathSet = false;
    bool m_IsLeaving = false;
};

#pragma once

#include "contract/AdventureRegion.h"
#include "engine/scene/Component.h"

struct HpUpdateData;

/// Rates an adventure battle: a win earns one star, and one more each for staying within the damage and round caps.
class AdventureStars : public Component {
public:
    static constexpr int MaxDamageFactor = 12;

    /// The damage that a hero is expected to deal in a round.
    static int GetHPPerRound(AdventureRegion region);

    /// The first call settles them.
    int GetStarsToGive();

    int MaxDamage() const { return m_MaxDamage; }
    int MaxRounds() const { return m_MaxRounds; }
    int DamageTaken() const { return m_DamageTaken; }
    bool IsWithinDamage() const { return m_DamageTaken <= m_MaxDamage; }
    bool IsWithinRounds() const;

private:
    void OnCreate() override;
    void OnRoundChanged();
    void SetCaps();
    void OnPlayerHPChanged(const HpUpdateData& data);

    int m_MaxRounds = 0;
    int m_MaxDamage = 0;
    int m_DamageTaken = 0;
    std::optional<int> m_StarsToGive;
};

#pragma once

#include "engine/core/Ref.h"
#include "skills/SkillEnums.h"

#include <functional>

/// Does between battles what a sensible player would: opens what was won, and wears and selects the best of it.
/// It spends no currency.
class Outfitter : public Tracked {
public:
    /// Steps the game until the condition holds.
    using Waiter = std::function<void(const std::function<bool()>&)>;

    Outfitter(SkillMainType favourite, Waiter waitUntil) : m_Favourite(favourite), m_WaitUntil(std::move(waitUntil)) {}

    void Prepare();

private:
    void ClaimRegionRewards();
    void OpenChests();
    void HatchEggs();
    void SelectSkills() const;
    void Await(const std::function<void(std::function<void()> done)>& request);

    SkillMainType m_Favourite;
    Waiter m_WaitUntil;
};

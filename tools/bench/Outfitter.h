#pragma once

#include "engine/core/Random.h"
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

    /// The more `losses` in a row, the more readily it tries skills that look worse on paper.
    void Prepare(int losses);
    /// What the hero takes into battle, on one line.
    static std::string Describe();

private:
    void ClaimRegionRewards();
    void OpenChests();
    void HatchEggs();
    void SelectSkills(int losses);
    void Await(const std::function<void(std::function<void()> done)>& request);

    SkillMainType m_Favourite;
    Waiter m_WaitUntil;
    RandomStream m_Whims;
};

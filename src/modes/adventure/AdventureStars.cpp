/*
 * Sets a damage cap and a round cap from the enemies' hitpoints, then counts the damage that the
 * player's heroes take against them. The first round change sets the caps and starts the counting.
 * GetStarsToGive freezes the rating, so it must not be called before the battle is decided.
 */
#include "modes/adventure/AdventureStars.h"

#include "ai/entity/AIEntity.h"
#include "entities/contracts/HpUpdate.h"
#include "entities/contracts/IEntityHitpoints.h"
#include "match/referee/MatchState.h"
#include "modes/adventure/Adventure.h"
#include "skills/SkillEnums.h"

namespace {

constexpr int kRegionsPerLand = 3;
constexpr std::array kHPPerRoundByLand{18, 20, 22, 26};

} // namespace

int AdventureStars::GetHPPerRound(AdventureRegion region) {
    const int index = static_cast<int>(region);
    // Three regions share a value: index 4 gives 4 / 3 = 1, so 20. Negative indices take the last
    // land's value.
    return index < 0 ? kHPPerRoundByLand.back() : kHPPerRoundByLand.at(index / kRegionsPerLand);
}

int AdventureStars::GetStarsToGive() {
    if (!m_StarsToGive)
        m_StarsToGive = 1 + IsWithinDamage() + IsWithinRounds();
    return *m_StarsToGive;
}

bool AdventureStars::IsWithinRounds() const {
    return Find<MatchState>()->Round() <= m_MaxRounds;
}

void AdventureStars::OnCreate() {
    Find<MatchState>()->OnRoundChanged.Subscribe(this, &AdventureStars::OnRoundChanged);
}

void AdventureStars::OnRoundChanged() {
    // SetCaps yields at least one round, so a positive cap means that the setup is done; repeating
    // it would subscribe twice.
    if (m_MaxRounds > 0)
        return;
    SetCaps();
    for (const Ref<IEntity>& hero : Find<MatchState>()->GetMyAlivePlayers())
        hero->GetHitpoints()->OnHPChanged.Subscribe(this, &AdventureStars::OnPlayerHPChanged);
}

void AdventureStars::SetCaps() {
    const Ref<IEntity> hero = Find<MatchState>()->GetMyAlivePlayerEntity();
    // Starting at 1 keeps both caps above zero. Fighters with 99 hitpoints in total make 100; at
    // 18 per round that allows 66 damage (66.7 cut down) and 6 rounds (5.6 rounded up).
    int enemyHP = 1;
    for (const Ref<AIEntity>& fighter : FindAll<AIEntity>()) {
        if (fighter->GetTargetType(*hero) == TargetType::Enemy)
            enemyHP += fighter->GetHitpoints()->GetCurrent();
    }
    const int perRound = GetHPPerRound(Find<Adventure>()->GetLaunchedLevelRegion());
    m_MaxDamage = static_cast<int>(static_cast<float>(enemyHP) / static_cast<float>(perRound) * MaxDamageFactor);
    m_MaxRounds = (enemyHP + perRound - 1) / perRound;
}

void AdventureStars::OnPlayerHPChanged(const HpUpdateData& data) {
    // Healing counts as zero, so it never wins back damage already taken.
    m_DamageTaken += std::max(0, data.Previous - data.Current);
}

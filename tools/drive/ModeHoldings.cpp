/*
 * Adds the challenge's quests and the tower's floor, record and bonuses to the lasting holdings,
 * each read from its manager when the lambda runs.
 */
#include "drive/Holdings.h"
#include "modes/challenge/QuickChallenge.h"
#include "modes/tower/TowerOfPower.h"

#include <nlohmann/json.hpp>

namespace {

const DriveHolding kChallenge("challengeQuests", [] { return Find<QuickChallenge>()->GetBackendQuestsString(); });

const DriveHolding kTower("tower", [] {
    const TowerOfPower& tower = *Find<TowerOfPower>();
    return nlohmann::json{{"floor", tower.CurrentFloor}, {"record", tower.FloorRecord}, {"bonuses", tower.BonusStats}};
});

} // namespace

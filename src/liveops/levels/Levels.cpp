/*
 * Keeps the experience total: a login replaces it with the backend's statistic, and gains in
 * between are added locally, with the new total announced before the amount gained.
 */
#include "liveops/levels/Levels.h"

#include "contract/GameStatics.h"
#include "session/gateway/BackendAPI.h"
#include "session/login/BackendAuthentication.h"

std::string Levels::GetLevelInfoString() const {
    return "Level " + std::to_string(GetLevel());
}

void Levels::AddExperience(int amount, bool save) {
    if (amount <= 0)
        return;
    Experience += amount;
    if (save)
        Find<BackendAPI>()->CloudUpdateStatistics(GameStatics::KEY_EXPERIENCE, Experience);
    OnExperienceUpdated.Raise(Experience);
    OnExperienceIncreased.Raise(amount);
}

int Levels::AddMatchExperience(int amount) {
    // At the last level the gain is 0, which AddExperience ignores, so no event is raised.
    const int gain = IsMaxLevel() ? 0 : amount;
    AddExperience(gain, false);
    return gain;
}

void Levels::OnCreate() {
    Find<BackendAuthentication>()->SubscribePayload(this, &Levels::OnAuthenticated);
}

void Levels::OnAuthenticated(const CombinedInfo& info) {
    Experience = info.FindStatistic(GameStatics::KEY_EXPERIENCE).value_or(0);
    // Both rows are loaded before the event, so that its listeners find the new rewards.
    LoadRewards(info, false);
    LoadRewards(info, true);
    OnExperienceUpdated.Raise(Experience);
}

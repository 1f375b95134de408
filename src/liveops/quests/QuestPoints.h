#pragma once

#include "contract/QuestType.h"
#include "engine/scene/Component.h"

#include <map>

/// The player's daily and weekly quest points, which last through resets until they buy a bonus reward.
class QuestPoints : public Component {
public:
    static constexpr int PricePoints = 100;

    /// With the new balance.
    Event<QuestType, int> OnPointsUpdated;

    int GetPoints(QuestType type) const;
    bool HasPointsToClaim(QuestType type) const { return GetPoints(type) >= PricePoints; }

    /// Nothing for an amount of 0 or less. The claim of quests mirrors what the server adds, and saves nothing.
    void AddPoints(QuestType type, int amount, bool save);
    /// Undoes `AddPoints` for a claim that the server refused.
    void TakeBackPoints(QuestType type, int amount) { SetPoints(type, GetPoints(type) - amount); }
    /// Spends them, and saves the balance.
    void DecreasePoints(QuestType type, int amount);

private:
    void OnCreate() override;
    void SetPoints(QuestType type, int points, bool save = false);
    void SavePointsBackend(QuestType type, int points);

    std::map<QuestType, int> m_Points;
};

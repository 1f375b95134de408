/*
 * Keeps one balance for each quest type in memory and writes it to a backend statistic when asked
 * to. Both are filled from the login payload, and changes go through one setter that clamps, saves
 * if told to, then announces.
 */
#include "liveops/quests/QuestPoints.h"

#include "contract/GameStatics.h"
#include "session/gateway/BackendAPI.h"
#include "session/login/BackendAuthentication.h"

void QuestPoints::OnCreate() {
    Find<BackendAuthentication>()->SubscribePayload(this, [this](const CombinedInfo& info) {
        for (const QuestType type : {QuestType::DAILY, QuestType::WEEKLY})
            SetPoints(type, info.FindStatistic(GameStatics::GetQuestPointBackendKey(type)).value_or(0));
    });
}

int QuestPoints::GetPoints(QuestType type) const {
    return m_Points.contains(type) ? m_Points.at(type) : 0;
}

void QuestPoints::AddPoints(QuestType type, int amount, bool save) {
    if (amount > 0)
        SetPoints(type, GetPoints(type) + amount, save);
}

void QuestPoints::DecreasePoints(QuestType type, int amount) {
    SetPoints(type, GetPoints(type) - amount, true);
}

void QuestPoints::SetPoints(QuestType type, int points, bool save) {
    // A balance never goes below zero: taking 100 from 60 leaves 0, and that 0 is what gets saved
    // and announced.
    m_Points[type] = std::max(points, 0);
    if (save)
        SavePointsBackend(type, GetPoints(type));
    OnPointsUpdated.Raise(type, GetPoints(type));
}

void QuestPoints::SavePointsBackend(QuestType type, int points) {
    Find<BackendAPI>()->CloudUpdateStatistics(GameStatics::GetQuestPointBackendKey(type), points);
}

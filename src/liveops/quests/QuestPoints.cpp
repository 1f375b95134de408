#include "liveops/quests/QuestPoints.h"

#include "contract/GameStatics.h"
#include "session/gateway/BackendAPI.h"
#include "session/login/BackendAuthentication.h"

void QuestPoints::OnCreate() {
    Find<BackendAuthentication>()->OnAuthenticated.Subscribe(this, [this](const CombinedInfo& info) {
        for (const QuestType type : {QuestType::DAILY, QuestType::WEEKLY})
            SetPoints(type, info.FindStatistic(GameStatics::GetQuestPointBackendKey(type)).value_or(0));
    });
}

int QuestPoints::GetPoints(QuestType type) const {
    return m_Points.contains(type) ? m_Points.at(type) : 0;
}

void QuestPoints::DecreasePoints(QuestType type, int amount) {
    SetPoints(type, GetPoints(type) - amount);
    Find<BackendAPI>()->CloudUpdateStatistics(GameStatics::GetQuestPointBackendKey(type), GetPoints(type));
}

void QuestPoints::SetPoints(QuestType type, int points) {
    m_Points[type] = std::max(points, 0);
    OnPointsUpdated.Raise(type, GetPoints(type));
}

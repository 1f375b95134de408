#include "liveops/quests/screen/QuestPointRewardUI.h"

#include "contract/GameStatics.h"
#include "foundation/popups/ProcessPanelUI.h"
#include "foundation/popups/TimedPopupUI.h"
#include "foundation/text/Strings.h"
#include "liveops/quests/QuestCatalog.h"
#include "liveops/quests/QuestPoints.h"
#include "rewards/obtainables/ObtainableItem.h"
#include "rewards/presentation/BackendWait.h"
#include "rewards/presentation/ObtainItemUI.h"
#include "rewards/tile/LootItemUI.h"
#include "session/gateway/BackendAPI.h"

namespace {

void Refuse(std::string_view reason) {
    Find<ProcessPanelUI>()->Hide();
    Find<TimedPopupUI>()->LaunchError(reason);
}

} // namespace

void QuestPointRewardUI::OnCreate() {
    m_QuestPoints = Find<QuestPoints>();
    m_QuestPoints->OnPointsUpdated.Subscribe(this, &QuestPointRewardUI::Refresh);
    m_Claim.OnClicked.Subscribe(this, [this] { Start(ClaimRewardClick()); });
}

void QuestPointRewardUI::Show(QuestType type) {
    m_CurrentType = type;
    Refresh();
    m_View.Show();
}

void QuestPointRewardUI::Refresh() {
    const QuestGroup& group = QuestCatalog::Get().GetGroup(m_CurrentType);
    m_View.Set({{"heading", m_CurrentType == QuestType::DAILY ? "Daily Bonus" : "Weekly Bonus"},
                {"reward", LootItemUI::Row(*group.BonusReward)},
                {"pointIcon", group.PointIcon},
                {"ramp", group.Ramp},
                {"points", m_QuestPoints->GetPoints(m_CurrentType)},
                {"price", QuestPoints::PricePoints}});
}

Routine QuestPointRewardUI::ClaimRewardClick() {
    if (!m_QuestPoints->HasPointsToClaim(m_CurrentType)) {
        Refuse(Strings::AlertNotEnoughPoints);
        co_return;
    }
    co_await AwaitPendingRequests();
    Find<ProcessPanelUI>()->Show();
    Find<BackendAPI>()->GetPlayerStatistic(GameStatics::GetQuestPointBackendKey(m_CurrentType),
                                           {this, &QuestPointRewardUI::OnGotBalance},
                                           {this, [] { Refuse(Strings::AlertFailedToClaimConnection); }});
}

void QuestPointRewardUI::OnGotBalance(const StatisticsResult& balance) {
    if (balance.Statistics.empty() || balance.Statistics.front().Value < QuestPoints::PricePoints) {
        Refuse(Strings::AlertNotEnoughPoints);
        return;
    }
    Find<ProcessPanelUI>()->Hide();
    m_QuestPoints->DecreasePoints(m_CurrentType, QuestPoints::PricePoints);
    const Obtainable& reward = QuestCatalog::Get().GetGroup(m_CurrentType).BonusReward;
    reward->Obtain();
    Find<ObtainItemUI>()->ShowObtained(reward);
}

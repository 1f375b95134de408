/*
 * Sells the bonus reward of the shown quest type for quest points. A click checks the local
 * balance, waits for pending requests and asks the backend for its own figure; the answer handler
 * then either refuses, or spends the points and grants the reward. The panel is redrawn whenever a
 * balance changes.
 */
#include "liveops/quests/screen/QuestPointRewardUI.h"

#include "contract/BackendFunctions.h"
#include "contract/BackendRecords.h"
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

#include <nlohmann/json.hpp>

namespace {

void Refuse(std::string_view reason) {
    Find<ProcessPanelUI>()->Hide();
    Find<TimedPopupUI>()->LaunchError(reason);
}

} // namespace

void QuestPointRewardUI::OnCreate() {
    m_QuestPoints = Find<QuestPoints>();
    m_QuestPoints->OnPointsUpdated.Subscribe(this, &QuestPointRewardUI::Refresh);
    // One claim at a time: two reads that both found the balance before the first spending was written would grant the
    // reward twice.
    m_Claim.OnClicked.Subscribe(this, [this] {
        // The routine ends as soon as the request is made, so the flag covers the wait for the
        // answer, when IsRunning is false again.
        if (!m_Claiming.IsRunning() && !m_IsAnswerAwaited)
            m_Claiming = Start(ClaimRewardClick());
    });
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
    // A balance that is already too low on this side is refused without a request.
    if (!m_QuestPoints->HasPointsToClaim(m_CurrentType)) {
        Find<TimedPopupUI>()->LaunchError(Strings::AlertNotEnoughPoints);
        co_return;
    }
    Find<ProcessPanelUI>()->Show();
    co_await AwaitPendingRequests();
    // Nothing suspends between here and the routine's end, so the two guards leave no gap for
    // another click. Both handlers clear the flag.
    m_IsAnswerAwaited = true;
    // Read as it comes rather than as a record, which could not tell an answer without a list from an empty one.
    Find<BackendAPI>()->CallDirect(
        BackendOperations::GetPlayerStatistics,
        {{"StatisticNames", std::vector{std::string(GameStatics::GetQuestPointBackendKey(m_CurrentType))}}},
        {this, &QuestPointRewardUI::OnGotBalance}, {this, &QuestPointRewardUI::OnBalanceFailed});
}

void QuestPointRewardUI::OnBalanceFailed() {
    m_IsAnswerAwaited = false;
    Refuse(Strings::AlertFailedToClaimConnection);
}

// The server's balance, rather than the one on show, decides.
void QuestPointRewardUI::OnGotBalance(const CloudAnswer& answer) {
    m_IsAnswerAwaited = false;
    Find<ProcessPanelUI>()->Hide();
    // A missing list becomes a null value, which is no array, and ends the claim here; an empty
    // list goes on to the refusal below.
    if (!answer.HasResult() || !answer.Result().value("Statistics", nlohmann::json()).is_array())
        return;
    const std::optional<StatisticsResult> balance = answer.As<StatisticsResult>();
    // One statistic was asked for, so the first entry is the balance. At a price of 100, 99 is
    // refused and 100 is enough.
    if (!balance || balance->Statistics.empty() || balance->Statistics.front().Value < QuestPoints::PricePoints) {
        Refuse(Strings::AlertNotEnoughPoints);
        return;
    }
    // The spending is saved and comes before the grant; it also raises OnPointsUpdated, which
    // redraws the panel.
    m_QuestPoints->DecreasePoints(m_CurrentType, QuestPoints::PricePoints);
    const Obtainable& reward = QuestCatalog::Get().GetGroup(m_CurrentType).BonusReward;
    reward->Obtain();
    Find<ObtainItemUI>()->ShowObtained(reward);
    Refresh();
}

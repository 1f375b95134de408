#include "liveops/quests/screen/TimedQuestsUI.h"

#include "engine/core/Enum.h"
#include "foundation/audio/GameAudio.h"
#include "foundation/popups/ProcessPanelUI.h"
#include "foundation/popups/TimedPopupUI.h"
#include "foundation/text/Strings.h"
#include "liveops/quests/QuestCatalog.h"
#include "liveops/quests/TimedQuests.h"
#include "liveops/quests/screen/QuestPointRewardUI.h"
#include "liveops/reset/TimedContentHandler.h"
#include "rewards/obtainables/ObtainableHelper.h"
#include "rewards/presentation/ObtainItemUI.h"
#include "rewards/tile/LootItemUI.h"

namespace {

ui::Props Describe(const ActiveQuest& active) {
    const DailyQuest& quest = active.Quest;
    const QuestGroup& group = QuestCatalog::Get().GetGroup(quest.Type);
    return {{"id", quest.ID},
            {"task", quest.GetDescription()},
            {"state", EnumName(active.State)},
            {"progress", active.GetProgressValue()},
            {"goal", quest.Goal},
            {"progressText", active.GetProgress()},
            {"reward", LootItemUI::Row(*quest.Reward)},
            {"points", QuestSet::PointsPerQuest},
            {"pointIcon", group.PointIcon},
            {"ramp", group.Ramp}};
}

} // namespace

void TimedQuestsUI::OnCreate() {
    m_Quests = Find<TimedQuests>();
    m_Quests->OnQuestStateChanged.Subscribe(this, &TimedQuestsUI::OnQuestStateChanged);
    m_Cards.On("claim", this, [this](int id) { Claim({id}); });
    m_ClaimAll.OnClicked.Subscribe(this, [this] { Claim(m_Quests->GetClaimable(m_CurrentType)); });
    Every(0, TimedContentInfoText::kUpdateSeconds, [this] { m_ResetText.UpdateTask(); });
}

void TimedQuestsUI::Show(QuestType type) {
    m_CurrentType = type;
    if (Find<TimedContentHandler>()->CheckForScheduledReset()) {
        m_IsAwaitingReset = true;
        Find<ProcessPanelUI>()->Show(Strings::ActionResetCheck);
    }
    Refresh();
    m_View.Show();
    m_ResetText.SetContentType(type);
    Find<QuestPointRewardUI>()->Show(type);
    m_Cards.ScrollTo(0);
}

void TimedQuestsUI::OnQuestStateChanged(bool all) {
    if (all && std::exchange(m_IsAwaitingReset, false))
        Find<ProcessPanelUI>()->Hide();
    if (m_View.IsVisible())
        Refresh();
}

void TimedQuestsUI::Refresh() {
    std::vector<ui::Props> cards;
    for (const QuestState state : EnumValues<QuestState>()) {
        for (const ActiveQuest& active : m_Quests->GetActiveQuests(m_CurrentType)) {
            if (active.State == state)
                cards.push_back(Describe(active));
        }
    }
    m_Cards.SetRows(cards);
    m_ClaimAll.SetVisible(m_Quests->GetClaimable(m_CurrentType).size() > 1);
    m_View.Set("openQuests", m_Quests->GetNonClaimedQuestsAmount());
}

void TimedQuestsUI::Claim(const std::vector<int>& ids) {
    const auto onAnswer = [asked = ids.size()](const Obtainables& rewards) {
        Find<ProcessPanelUI>()->Hide();
        if (rewards.size() < asked)
            Find<TimedPopupUI>()->LaunchError(Strings::AlertFailedToClaimReward);
        if (!rewards.empty())
            GameAudio::PlaySound("confirm");
        Find<ObtainItemUI>()->ShowObtained(ObtainableHelper::MergeItems(rewards));
    };
    Find<ProcessPanelUI>()->Show();
    m_Quests->ClaimRewards(m_CurrentType, ids, {this, onAnswer});
}

/*
 * Lists the quests of one type as cards and sends claims for them. Cards are drawn from
 * m_ShownStates, a snapshot taken when the list is built, so a quest completed in the meantime
 * does not turn claimable in an open list. Claims go through TimedQuests, whose answer updates the
 * snapshot for the claimed ids and redraws the cards.
 */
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

// The state comes from the caller's snapshot and the progress from the live quest, so a card can
// show a full count while its state is still in progress.
ui::Props Describe(const ActiveQuest& active, QuestState shownState) {
    const DailyQuest& quest = active.Quest;
    const QuestGroup& group = QuestCatalog::Get().GetGroup(quest.Type);
    return {{"id", quest.ID},
            {"task", quest.GetDescription()},
            {"state", EnumName(shownState)},
            {"progress", quest.GetProgressValue(active)},
            {"goal", quest.Goal},
            {"progressText", quest.GetProgress(active)},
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
    m_ClaimAll.OnClicked.Subscribe(this, [this] { Claim(GetShownClaimable()); });
    Every(
        0, TimedContentInfoText::kUpdateSeconds, [this] { m_ResetText.UpdateTask(); }, QuietSeconds);
}

void TimedQuestsUI::Show(QuestType type) {
    m_CurrentType = type;
    // OnQuestStateChanged takes this panel down again, once the sets have been drawn or loaded.
    if (Find<TimedContentHandler>()->CheckForScheduledReset())
        Find<ProcessPanelUI>()->Show(Strings::ActionResetCheck);
    Refresh();
    m_View.Show();
    m_ResetText.SetContentType(type);
    Find<QuestPointRewardUI>()->Show(type);
    m_Cards.ScrollTo(0);
}

void TimedQuestsUI::OnQuestStateChanged(bool all) {
    // The count is kept up to date even while the view is hidden; the steps below matter just for
    // an open one.
    m_View.Set("openQuests", m_Quests->GetNonClaimedQuestsAmount());
    if (!m_View.IsVisible())
        return;
    Find<ProcessPanelUI>()->Hide();
    // A change of states alone does not rebuild the list, so the cards stay where the player sees
    // them.
    if (all)
        Refresh();
}

std::vector<int> TimedQuestsUI::GetShownClaimable() const {
    std::vector<int> ids;
    for (const ActiveQuest& active : m_Quests->GetActiveQuests(m_CurrentType)) {
        const auto shown = m_ShownStates.find(active.Quest.ID);
        // A quest completed since the snapshot is left out, so claiming all takes what the cards
        // offer and no more.
        if (shown != m_ShownStates.end() && shown->second == QuestState::Claimable)
            ids.push_back(active.Quest.ID);
    }
    return ids;
}

void TimedQuestsUI::Refresh() {
    m_ShownStates.clear();
    for (const ActiveQuest& active : m_Quests->GetActiveQuests(m_CurrentType))
        m_ShownStates[active.Quest.ID] = active.State;
    ShowCards();
    m_View.Set("openQuests", m_Quests->GetNonClaimedQuestsAmount());
}

// Ordered by the quests' states, each card drawn as it was when the list was built, or as its claim left it.
void TimedQuestsUI::ShowCards() {
    std::vector<ui::Props> cards;
    // One pass for each state, in the order of the enum; within a state, quests keep the order of
    // their set.
    for (const QuestState state : EnumValues<QuestState>()) {
        for (const ActiveQuest& active : m_Quests->GetActiveQuests(m_CurrentType)) {
            const auto shown = m_ShownStates.find(active.Quest.ID);
            if (active.State == state && shown != m_ShownStates.end())
                cards.push_back(Describe(active, shown->second));
        }
    }
    m_Cards.SetRows(cards);
    // Appears from two claimable cards on; a single one is claimed from its card.
    m_ClaimAll.SetVisible(GetShownClaimable().size() > 1);
}

void TimedQuestsUI::Claim(std::vector<int> ids) {
    // A quest already sent for a claim is claimed by then, and nothing is sent for it again.
    std::erase_if(ids, [claimable = m_Quests->GetClaimable(m_CurrentType)](int id) {
        return std::ranges::count(claimable, id) == 0;
    });
    // ClaimRewards does not call back when it has nothing to send, so the waiting panel shown
    // below would stay up.
    if (ids.empty())
        return;
    // Runs once the claim is answered. With 3 ids and 2 accepted, the error appears and the two
    // rewards are still shown.
    const auto onAnswer = [this, ids](const Obtainables& rewards) {
        for (const ActiveQuest& active : m_Quests->GetActiveQuests(m_CurrentType)) {
            if (std::ranges::count(ids, active.Quest.ID) > 0)
                m_ShownStates[active.Quest.ID] = active.State;
        }
        ShowCards();
        Find<ProcessPanelUI>()->Hide();
        // Only what was granted is shown, and a refusal is told: showing the rewards of refused quests too would tell
        // the player of a grant that never happened.
        if (rewards.size() < ids.size())
            Find<TimedPopupUI>()->LaunchError(Strings::AlertFailedToClaimReward);
        if (!rewards.empty())
            GameAudio::PlaySound("confirm");
        Find<ObtainItemUI>()->ShowObtained(ObtainableHelper::MergeItems(rewards));
    };
    // Shown before the request is made, since the answer is what hides it.
    Find<ProcessPanelUI>()->Show();
    m_Quests->ClaimRewards(m_CurrentType, ids, {this, onAnswer});
}

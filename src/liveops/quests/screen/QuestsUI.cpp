/*
 * Runs the quest page, which shows one category at a time: TimedQuestsUI draws daily and weekly
 * quests, AchievementsUI the lifetime ones. Opening refreshes both point balances and starts at
 * the daily category. Attention marks follow the state changes of quests and achievements, whether
 * the page is open or not.
 */
#include "liveops/quests/screen/QuestsUI.h"

#include "liveops/achievements/Achievements.h"
#include "liveops/achievements/AchievementsUI.h"
#include "liveops/quests/TimedQuests.h"
#include "liveops/quests/screen/TimedQuestsUI.h"
#include "tutorial/help/HelpUI.h"

namespace {

void ShowHelp() {
    Find<HelpUI>()->Show(
        {"Complete daily & weekly quests to claim rewards and quest points.",
         "Collect quest points to claim bonus rewards. Quests points reset after claiming a reward.",
         "Daily quests reset once a day (0:00 UTC). Weekly quests reset once a week (monday 0:00 UTC)."});
}

} // namespace

void QuestsUI::OnCreate() {
    Find<TimedQuests>()->OnQuestStateChanged.Subscribe(this, &QuestsUI::RefreshAttention);
    Find<Achievements>()->OnStateChanged.Subscribe(this, &QuestsUI::RefreshAttention);
    m_Entry.OnClicked.Subscribe(this, [this] { OpenClick(true); });
    m_Help.OnClicked.Subscribe(this, ShowHelp);
    m_View.On("chosen", this, [this](int type) { ShowCategory(static_cast<QuestType>(type)); });
    m_DailyPoints.Follow(*this);
    m_WeeklyPoints.Follow(*this);
}

void QuestsUI::OnStart() {
    // The marks are set before the entry appears; later changes arrive through the subscriptions.
    RefreshAttention();
    m_Entry.Show();
}

void QuestsUI::OpenClick(bool open) {
    m_View.SetVisible(open);
    if (open) {
        m_DailyPoints.Refresh();
        m_WeeklyPoints.Refresh();
        ShowCategory(QuestType::DAILY);
    } else {
        // Either could be the one on show, so both are hidden.
        Find<TimedQuestsUI>()->Hide();
        Find<AchievementsUI>()->Hide();
    }
    OnOpened.Raise(open, *this);
}

void QuestsUI::ShowCategory(QuestType type) {
    if (type == QuestType::LIFETIME) {
        Find<TimedQuestsUI>()->Hide();
        Find<AchievementsUI>()->Show();
    } else {
        Find<AchievementsUI>()->Hide();
        Find<TimedQuestsUI>()->Show(type);
    }
    m_View.Set("current", static_cast<int>(type));
}

void QuestsUI::RefreshAttention() {
    const TimedQuests& quests = *Find<TimedQuests>();
    const bool daily = quests.HasUnclaimedQuests(QuestType::DAILY);
    const bool weekly = quests.HasUnclaimedQuests(QuestType::WEEKLY);
    const bool lifetime = Find<Achievements>()->IsClaimableQuests();
    // The order is daily, weekly, lifetime: with just a weekly quest to claim it is false, true,
    // false, and the menu entry is marked.
    m_View.Set("attention", ui::Value::Array{daily, weekly, lifetime});
    m_Entry.SetAttention(daily || weekly || lifetime);
}

#include "liveops/quests/screen/QuestCompletedUI.h"

#include "foundation/audio/GameAudio.h"
#include "liveops/quests/QuestCatalog.h"
#include "liveops/quests/TimedQuests.h"

void QuestCompletedUI::OnCreate() {
    Find<TimedQuests>()->OnQuestCompleted.Subscribe(this, [this](const DailyQuest& quest) {
        m_Waiting.push_back(&quest);
        if (m_Waiting.size() == 1)
            Start(ShowWaiting());
    });
}

Routine QuestCompletedUI::ShowWaiting() {
    for (; !m_Waiting.empty(); m_Waiting.pop_front()) {
        const DailyQuest& quest = *m_Waiting.front();
        GameAudio::PlaySound("quest-done");
        m_View.Set({{"questName", quest.QuestName}, {"icon", QuestCatalog::Get().GetGroup(quest.Type).PointIcon}});
        m_View.Show();
        co_await m_Pass.PlayToEnd();
    }
    m_View.Hide();
}

#include "liveops/quests/screen/QuestCompletedUI.h"

#include "foundation/audio/GameAudio.h"
#include "liveops/quests/QuestCatalog.h"
#include "liveops/quests/TimedQuests.h"

void QuestCompletedUI::OnCreate() {
    Find<TimedQuests>()->OnQuestCompleted.Subscribe(this, [this](const DailyQuest& quest) {
        m_Showing.Stop();
        m_Showing = Start(ShowCompletedPopup(quest));
    });
}

// A quest completed while the banner is up takes it over, and the banner starts again with its name.
Routine QuestCompletedUI::ShowCompletedPopup(const DailyQuest& quest) {
    GameAudio::PlaySound("quest-done");
    m_View.Set({{"questName", quest.QuestName}, {"icon", QuestCatalog::Get().GetGroup(quest.Type).PointIcon}});
    m_View.Show();
    co_await m_Pass.PlayToEnd();
    m_View.Hide();
}

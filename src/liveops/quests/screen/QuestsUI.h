#pragma once

#include "contract/QuestType.h"
#include "engine/ui/Widgets.h"
#include "foundation/backkey/MenuPage.h"
#include "liveops/quests/screen/QuestPointTrackerUI.h"
#include "modes/menu/MenuDocks.h"
#include "modes/menu/MenuEntry.h"

/// The screen of daily quests, weekly quests and achievements, and the marks that tell where a reward waits.
class QuestsUI : public MenuPage {
public:
    int GetId() const override { return 2; }
    QuestsUI() : MenuPage("liveops/quests/screen/QuestsUI.qml") {}

    void OpenClick(bool open);

private:
    void OnCreate() override;
    void OnBack() override { OpenClick(false); }
    void OnStart() override;
    void ShowCategory(QuestType type);
    void RefreshAttention();

    MenuEntry m_Entry{MenuDocks::Quests, "Quests", "rewards/quest-points"};
    ui::Button m_Help{m_View, "questsHelp"};
    QuestPointTrackerUI m_DailyPoints{m_View, "dailyPoints", QuestType::DAILY};
    QuestPointTrackerUI m_WeeklyPoints{m_View, "weeklyPoints", QuestType::WEEKLY};
};

#pragma once

#include "contract/QuestType.h"
#include "engine/ui/Widgets.h"
#include "foundation/backkey/BackPressMono.h"
#include "modes/menu/MenuDocks.h"
#include "modes/menu/MenuEntry.h"

/// The screen of daily quests, weekly quests and achievements, and the marks that tell where a reward waits.
class QuestsUI : public BackPressMono {
public:
    void OpenClick(bool open);
    std::function<void()> GetBackPressAction() override;

private:
    void OnCreate() override;
    void OnStart() override;
    void ShowCategory(QuestType type);
    void RefreshAttention();

    MenuEntry m_Entry{MenuDocks::Quests, "Quests", "rewards/quest-points"};
    ui::View m_View{"liveops/quests/screen/QuestsUI.qml", ui::Layer::Screen};
    ui::Button m_Back{m_View, "back"};
    ui::Button m_Help{m_View, "questsHelp"};
};

#pragma once

#include "contract/QuestSet.h"
#include "contract/QuestType.h"
#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"
#include "liveops/reset/TimedContentInfoText.h"

class TimedQuests;

/// The daily or the weekly tab of the quests screen.
class TimedQuestsUI : public Component {
public:
    void Show(QuestType type);
    void Hide() { m_View.Hide(); }

private:
    void OnCreate() override;
    void OnQuestStateChanged(bool all);
    /// Rebuilds the list as the quests now stand.
    void Refresh();
    void ShowCards();
    void Claim(std::vector<int> ids);
    /// Those whose cards were built with a claim button and have not been sent for a claim.
    std::vector<int> GetShownClaimable() const;

    Ref<TimedQuests> m_Quests;
    QuestType m_CurrentType = QuestType::DAILY;
    /// A card keeps the state that it was built with: a quest completed while the list is shown gets its claim button
    /// when the list is built again.
    std::map<int, QuestState> m_ShownStates;
    ui::View m_View{"liveops/quests/screen/TimedQuestsUI.qml", "quests.tab"};
    ui::List m_Cards{m_View, "quests"};
    ui::Button m_ClaimAll{m_View, "claimAllQuests"};
    TimedContentInfoText m_ResetText{m_View, "resetTime", "New quests in "};
};

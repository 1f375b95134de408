/*
 * Declares the claim panel's state: the quest type on show, and two guards that together span a
 * claim from the click to the backend's answer.
 */
#pragma once

#include "contract/QuestType.h"
#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

class QuestPoints;
class CloudAnswer;

/// The panel beside the quests, where their points buy a bonus reward.
class QuestPointRewardUI : public Component {
public:
    void Show(QuestType type);

private:
    void OnCreate() override;
    void Refresh();
    Routine ClaimRewardClick();
    void OnGotBalance(const CloudAnswer& answer);
    void OnBalanceFailed();

    Ref<QuestPoints> m_QuestPoints;
    RoutineHandle m_Claiming;
    // True from the balance request until its answer or failure arrives, a time when m_Claiming
    // has finished.
    bool m_IsAnswerAwaited = false;
    QuestType m_CurrentType = QuestType::DAILY;
    ui::View m_View{"liveops/quests/screen/QuestPointRewardUI.qml", "quests.bonus"};
    ui::Button m_Claim{m_View, "claimBonus"};
};

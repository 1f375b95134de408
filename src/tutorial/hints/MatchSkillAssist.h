#pragma once

#include "engine/scene/Component.h"
#include "tutorial/pointer/TaskInfoPanel.h"

class IEntity;
struct AssistHint;

/// Points at a useful next action on the player's turns of the first stages, until the player switches it off.
class MatchSkillAssist : public Component {
public:
    static bool IsAssistEnabled();
    static void SetAssistEnabled(bool enabled);

    /// Hints are being given in this match: from its start until the player switches them off.
    bool IsAssistActive = false;
    /// True at the start of a match with hints, false when the player switches them off.
    Event<bool> OnAssistStateChanged;

private:
    void OnCreate() override;
    void OnDisable() override { HideHint(); }
    void TrackEntityOnTurn();
    /// Lets go of the hero whose turn was being helped.
    void ReleaseEntity();
    void AskToDisable();
    void SetAssistActive(bool active);

    void RefreshHint();
    bool CanLaunchAssists() const;
    void ShowHint(const AssistHint& hint);
    void HideHint();

    Ref<IEntity> m_OnTurnPlayerEntity;
    TaskInfoPanel m_TaskInfoPanel;
};

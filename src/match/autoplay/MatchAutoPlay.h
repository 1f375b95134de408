#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"
#include "hud/frame/BattleDocks.h"

/// The switch that hands the player's fighters to the AI. It is remembered from match to match.
class MatchAutoPlay : public Component {
public:
    static constexpr const char* TutorialKey = "auto_play_tut";

    Event<bool> OnAutoPlayStateChanged;

    /// Set by a story scene that is due at the start: auto-play then resumes only when a scene has finished.
    bool IsStartStoryPending = false;

    bool IsRunning() const { return m_IsRunning; }
    /// Toggles auto-play; the first use in an adventure is explained first.
    void RefreshAutoPlayClick();
    /// Toggles auto-play at once.
    void RefreshAIController();
    void OnAdventureScenarioFinished();

private:
    void OnCreate() override;
    void OnRoundChanged(int round);
    void Resume();

    bool m_IsRunning = false;
    ui::View m_View{"match/autoplay/MatchAutoPlay.qml", BattleDocks::Hud};
    ui::Button m_AutoButton{m_View, "autoPlay"};
};

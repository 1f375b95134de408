#pragma once

#include "engine/scene/Component.h"
#include "hud/finish/ExperienceSliderUI.h"
#include "match/referee/MatchResult.h"

/// The screen after a ranked match: the result, both ratings, and what the server has paid for it. After a friendly
/// duel it shows who won, and that no rating moved.
class PvPEnd : public Component {
public:
    /// Where the ratings go.
    static constexpr const char* kRatingsDock = "pvpEnd.ratings";

    /// 0 for a match without a result.
    static int GetExperience(MatchResult result);

private:
    void OnCreate() override;
    void OnStart() override;

    LevelData GrantLocalExperience(MatchResult result);
    void ShowRatings(MatchResult result);
    void ShowFriendlyOutcome(MatchResult result);
    Routine PlayOut(LevelData levelData);
    void SendChatEvent();
    void ReportClick();

    ui::View m_View{"multiplayer/result/PvPEnd.qml", ui::Layer::Screen};
    ui::Widget m_Hero{m_View, "hero"};
    ui::Clip m_Open{m_View, "open"};
    ui::Button m_ContinueButton{m_View, "continue"};
    ui::Button m_ReportButton{m_View, "reportPlayer"};
    ExperienceSliderUI m_ExpSliderUI{*this, m_View};
};

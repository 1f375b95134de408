#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"
#include "match/referee/MatchResult.h"

/// One player's rating before and after a ranked match.
struct RatingChange {
    std::string Name;
    int Before = 0;
    int After = 0;
};

/// The two players of a ranked match with their new ratings, the winner first.
class MatchEndEloUI : public Component {
public:
    /// `dock` is where the screen of the ranked result wants it; it fills the dock's width and is 132 high.
    explicit MatchEndEloUI(std::string dock) : m_View("hud/finish/MatchEndEloUI.qml", std::move(dock)) {}

    void Show(MatchResult result, const RatingChange& player, const RatingChange& opponent);

private:
    ui::View m_View;
};

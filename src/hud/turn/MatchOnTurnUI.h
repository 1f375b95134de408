#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"
#include "hud/frame/BattleDocks.h"

class EntityDataWorldUI;
class IEntity;
enum class MatchPlayState;

/// Points at the fighter on turn, and announces each player's turn with a banner that holds the end-turn button.
class MatchOnTurnUI : public Component {
public:
    /// Cuts the banner short at the match's end; the pointer stays over the last fighter on turn.
    void Hide();

private:
    void OnCreate() override;
    /// Made out of sight while the opening plays, with the words of the first turn's banner, which are then drawn
    /// ahead of it.
    void MakeFirstBannerAhead();
    static ui::Props BannerOf(const IEntity& player);
    void Announce();
    void OnPlayStateChanged(MatchPlayState state);
    Routine BannerRoutine(Ref<IEntity> player);
    void EndBanner();

    Ref<EntityDataWorldUI> m_PointedAt;
    bool m_IsTurnRoutineOngoing = false;
    bool m_IsShowingCinematic = false;
    ui::View m_TurnPanel{"hud/turn/MatchOnTurnUI.qml", BattleDocks::Hud};
    ui::Clip m_TurnPanelAnim{m_TurnPanel, "head_change_turn"};
};

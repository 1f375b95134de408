#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"
#include "hud/frame/BattleDocks.h"

class IEntity;
class MatchState;

/// The portraits of the fighter on turn and of those who follow in this round. A tap marks one on the board.
class TurnOrderListUI : public Component {
private:
    /// A portrait, which stays when its fighter has died.
    struct RoundEntityItem {
        Ref<IEntity> Entity;
        int Id = 0;
        ui::Props Look;
    };

    void OnCreate() override;
    void RefreshEntityHeads();
    /// The heads of the first round, made while the opening plays and kept out of sight until that round begins.
    void FillAhead();
    void OnMatchStarted();
    void SetHeads(const std::vector<Ref<IEntity>>& entities);
    /// The row starts at the head of the fighter on turn, found by its id, rather than dropping one head a turn: a
    /// fighter that died before its turn keeps its head, and dropping one a turn would then show it as on turn.
    void OnTurnChanged(int turnId);
    void OnEntitySkinSpawned();
    /// Hints take the list's place for the rest of a match in which they are given.
    void OnAssistStateChanged(bool active);
    void EntityItemClick(int index);
    /// Also on every hit and death, for the hit-point bar under each head that the battle's picture shows.
    void Redraw();

    Ref<MatchState> m_MatchState;
    std::vector<RoundEntityItem> m_Heads;
    int m_OnTurnIndex = 0;
    /// The heads shown are those made ahead of the first round.
    bool m_IsFilledAhead = false;
    RoutineHandle m_PendingRefresh;
    ui::View m_View{"hud/order/TurnOrderListUI.qml", BattleDocks::Hud};
    ui::List m_List{m_View, "turnOrder"};
};

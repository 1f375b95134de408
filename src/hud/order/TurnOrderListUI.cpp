/*
 * Keeps a row of fighter heads in turn order. SetHeads rebuilds m_Heads from the match and puts
 * the first head on turn; Redraw only makes rows from those heads and the current hit points, so a
 * death or a hit point change does not alter who is listed. Before the match the list may be
 * filled ahead with the living fighters, and each new round replaces it with that round's order.
 * Once the skill assist becomes active, the view is hidden and nothing here shows it again.
 */
#include "hud/order/TurnOrderListUI.h"

#include "board/view/BoardOrder.h"
#include "engine/core/Enum.h"
#include "engine/world/WorldView.h"
#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityHitpoints.h"
#include "entities/spawning/EntitiesListener.h"
#include "entities/spawning/EntitySpawner.h"
#include "match/referee/IMatchOpening.h"
#include "match/referee/MatchState.h"
#include "tutorial/hints/MatchSkillAssist.h"

namespace {

constexpr float kNewcomerDelay = 1;
constexpr Vec2 kMarkerOffset{0, 0.4f};

} // namespace

void TurnOrderListUI::OnCreate() {
    m_MatchState = Find<MatchState>();
    m_MatchState->OnRoundChanged.Subscribe(this, &TurnOrderListUI::RefreshEntityHeads);
    m_MatchState->OnTurnChanged.Subscribe(this, &TurnOrderListUI::OnTurnChanged);
    m_MatchState->OnMatchStarted.Subscribe(this, &TurnOrderListUI::OnMatchStarted);
    m_MatchState->OnEntityDied.Subscribe(this, &TurnOrderListUI::Redraw);
    Find<EntitiesListener>()->OnHPChanged.Subscribe(this, &TurnOrderListUI::Redraw);
    Find<EntitySpawner>()->OnEntitySkinSpawned.Subscribe(this, &TurnOrderListUI::OnEntitySkinSpawned);
    if (const Ref<MatchSkillAssist> assist = Find<MatchSkillAssist>())
        assist->OnAssistStateChanged.Subscribe(this, &TurnOrderListUI::OnAssistStateChanged);
    m_List.On("chosen", this, &TurnOrderListUI::EntityItemClick);
    if (const Ref<IMatchOpening> opening = Find<IMatchOpening>())
        opening->DoAhead([list = Ref<TurnOrderListUI>(this)] {
            // The list may be gone by the time the opening gets to this.
            if (list)
                list->FillAhead();
        });
    m_View.Show();
}

void TurnOrderListUI::RefreshEntityHeads() {
    m_IsFilledAhead = false;
    m_View.Set("ahead", false);
    SetHeads(m_MatchState->GetEntitiesOnRound());
}

void TurnOrderListUI::FillAhead() {
    // Once the match runs, the round's order must not be overwritten.
    if (m_MatchState->IsMatchStarted())
        return;
    m_IsFilledAhead = true;
    m_View.Set("ahead", true);
    // Before the first round, the fighters take their turns in the order in which they joined.
    SetHeads(m_MatchState->GetAliveEntities());
}

void TurnOrderListUI::OnMatchStarted() {
    // A fighter that joins as the match starts, as a creature may, has its head made and drawn now rather than in the
    // first round's frame, which has much else to make.
    const std::vector<Ref<IEntity>> entities = m_MatchState->GetAliveEntities();
    // Ids are compared in order, so a newcomer and a changed order both lead to a rebuild. A list
    // that was not filled ahead waits for the round.
    if (!m_IsFilledAhead ||
        std::ranges::equal(
            entities, m_Heads, {}, [](const Ref<IEntity>& entity) { return entity->GetId(); }, &RoundEntityItem::Id))
        return;
    SetHeads(entities);
    m_View.DrawAhead();
}

void TurnOrderListUI::SetHeads(const std::vector<Ref<IEntity>>& entities) {
    // Without a living fighter of mine there is nobody to tell sides from, so they become None.
    const Ref<IEntity> me = m_MatchState->GetMyAlivePlayerEntity();
    m_Heads.clear();
    m_OnTurnIndex = 0;
    for (const Ref<IEntity>& entity : entities) {
        m_Heads.push_back({entity,
                           entity->GetId(),
                           {{"sprite", entity->GetHeadSprite()},
                            {"name", entity->GetName()},
                            {"side", EnumName(me ? entity->GetTargetType(*me) : TargetType::None)},
                            {"mine", entity->IsMine()},
                            {"mustKill", entity->MustKill()}}});
    }
    Redraw();
}

void TurnOrderListUI::OnTurnChanged(int turnId) {
    const auto onTurn = std::ranges::find(m_Heads, turnId, &RoundEntityItem::Id);
    // A fighter missing from the heads means that the list is out of date, so it is rebuilt from
    // the round.
    if (onTurn == m_Heads.end())
        return RefreshEntityHeads();
    // The round's first turn finds its row as the round has just drawn it.
    const int index = static_cast<int>(onTurn - m_Heads.begin());
    if (index == m_OnTurnIndex)
        return;
    m_OnTurnIndex = index;
    Redraw();
}

void TurnOrderListUI::OnEntitySkinSpawned() {
    if (!m_MatchState->IsMatchStarted())
        return;
    // Each spawn restarts the wait, so several in quick succession cause one refresh.
    m_PendingRefresh.Stop();
    m_PendingRefresh = After(kNewcomerDelay, [this] { RefreshEntityHeads(); });
}

void TurnOrderListUI::OnAssistStateChanged(bool active) {
    if (!active)
        return;
    // One activation is enough: the view stays hidden, so neither the waiting refresh nor the
    // subscription is needed any more.
    m_PendingRefresh.Stop();
    m_View.Hide();
    Find<MatchSkillAssist>()->OnAssistStateChanged.Unsubscribe(this);
}

void TurnOrderListUI::EntityItemClick(int index) {
    // A head stays listed until the next rebuild, so its fighter may be gone by now.
    if (index >= std::ssize(m_Heads) || !m_Heads[index].Entity)
        return;
    SceneObject& fighter = m_Heads[index].Entity->Object();
    WorldEffect::Play("hud/order/EntityMarker.qml", fighter.Position() + kMarkerOffset, {{"z", BoardOrder::kEffects}},
                      &fighter);
}

void TurnOrderListUI::Redraw() {
    std::vector<ui::Props> rows;
    for (const RoundEntityItem& head : m_Heads) {
        const Ref<IEntityHitpoints> hitpoints = head.Entity ? head.Entity->GetHitpoints() : nullptr;
        // Heads before the one on turn get negative places: with index 2 of five heads they run
        // -2, -1, 0, 1, 2.
        const int place = static_cast<int>(rows.size()) - m_OnTurnIndex;
        rows.push_back(head.Look);
        rows.back()
            .Set("place", place)
            .Set("hp", hitpoints ? hitpoints->GetCurrent() : 0)
            .Set("maxHp", hitpoints ? hitpoints->GetMax() : 1);
    }
    // In the same example, 5 - 2 - 1 = 2 heads are still to come.
    m_View.Set("waiting", std::ssize(rows) - m_OnTurnIndex - 1);
    m_List.SetRows(rows);
}

/*
 * Pictures the tile under the player's hero on a button, and opens a list of all tile kinds with
 * that one on top. From the start of play it listens to the hero's moves, and each move shifts a
 * second subscription to the new tile, so both a step and a change underfoot redraw the button.
 * Opening takes an input lock and scales the panel up; closing gives the lock back at once but
 * hides the dialog only when the scale-down has ended.
 */
#include "board/guide/HexTypesUI.h"

#include "board/state/HexMapState.h"
#include "board/tiles/HexDataTypes.h"
#include "board/view/HexComponent.h"
#include "board/view/HexMapCreator.h"
#include "entities/contracts/IEntity.h"
#include "foundation/input/InputState.h"
#include "foundation/transitions/UITransition.h"
#include "hud/frame/BattleDocks.h"
#include "match/referee/IMatchOpening.h"
#include "match/referee/MatchState.h"

namespace {

ui::Props PictureOf(const HexDataType& kind) {
    const EnvironmentType environment = Find<HexMapState>()->GetEnvType();
    return {{"ground", HexComponent::GroundLooksOf(kind).GetSprite(environment)},
            {"texture", kind.Visuals.GetTextureSprite()},
            {"prop", kind.Visuals.GetEnvironmentSprite(environment)}};
}

} // namespace

HexTypesUI::HexTypesUI()
    : ModalDialog("board/guide/HexTypesUI.qml"), m_ButtonView("board/guide/HexTypesButton.qml", BattleDocks::Hud) {}

void HexTypesUI::OnCreate() {
    IMatchOpening::MakeAhead(*this, m_ButtonView);
    const Ref<MatchState> match = Find<MatchState>();
    match->OnPlayBegun.Subscribe(this, &HexTypesUI::OnPlayBegun);
    match->OnMatchEnded.Subscribe(this, &HexTypesUI::OnMatchEnded);
    Find<UITransition>()->OnTransitionFinished.Subscribe(this, &HexTypesUI::OnTransitionFinished);
    m_Open.OnClicked.Subscribe(this, [this] { OpenClick(true); });
}

void HexTypesUI::OnPlayBegun() {
    m_Hero = Find<MatchState>()->GetMyAlivePlayerEntity();
    if (!m_Hero)
        return;
    m_Hero->OnHexSet.Subscribe(this, &HexTypesUI::OnHexChanged);
    // The hero already stands on a tile by now, so the first one is reported by hand instead of
    // waiting for a move.
    OnHexChanged({}, m_Hero->GetHexId());
    m_ButtonView.Show();
}

void HexTypesUI::OnMatchEnded() {
    // The lock is given back only if the guide was open, and the flag is cleared with it, so a
    // later close can't release it twice. The dialog goes without a transition here.
    if (std::exchange(m_IsOpen, false))
        InputState::LockInput(this, false);
    Hide();
}

void HexTypesUI::OnHexChanged(const std::string& oldId, const std::string& newId) {
    const Ref<HexMapCreator> board = Find<HexMapCreator>();
    // Without this, a change to the tile just left would still redraw the button with that tile's
    // kind.
    if (Hex* old = board->GetHex(oldId))
        old->OnHexDataChanged.Unsubscribe(this);
    Hex* hex = board->GetHex(newId);
    // With no new tile, the button keeps the last kind.
    if (!hex)
        return;
    hex->OnHexDataChanged.Subscribe(this, &HexTypesUI::OnHexDataChanged);
    ShowLocalKind(hex->Data());
}

void HexTypesUI::OnHexDataChanged(const std::string& hexId) {
    ShowLocalKind(Find<HexMapCreator>()->GetHex(hexId)->Data());
}

void HexTypesUI::ShowLocalKind(const HexDataType& kind) {
    m_LocalKind = &kind;
    m_ButtonView.Set(PictureOf(kind));
}

std::string HexTypesUI::GetButtonSprite() const {
    return m_ButtonView.Get("ground").Text();
}

void HexTypesUI::OpenClick(bool open) {
    // A second opening would take a second input lock, which the one closing would never give back.
    if (std::exchange(m_IsOpen, open) == open)
        return;
    // Built once and kept, because each opening reorders the list left by the one before. It holds
    // addresses, so the kinds must stay where they are.
    if (m_Items.empty()) {
        for (const HexDataType& kind : HexDataTypes::Get().HexTypes())
            m_Items.push_back(&kind);
    }
    if (open)
        RefreshFirstItem();
    InputState::LockInput(this, open);
    if (open) {
        ShowDialog();
        m_Kinds.ScrollTo(0);
    }
    Find<UITransition>()->Launch(m_TransitionPanel, open ? UITransitionType::ScaleUp : UITransitionType::ScaleDown,
                                 open ? ScaleUpTransitionID : ScaleDownTransitionID);
}

// With kinds A, B, C, D and the hero on C, only A to C are rotated, which gives C, A, B, D. Kinds
// are matched by address, not by id; if the hero's isn't found, the order stays.
void HexTypesUI::RefreshFirstItem() {
    // The hero's kind moves to the top; the others keep their places, so the one marked last time is now second.
    if (const auto local = std::ranges::find(m_Items, m_LocalKind); local != m_Items.end())
        std::rotate(m_Items.begin(), local, local + 1);
    std::vector<ui::Props> rows;
    for (const HexDataType* kind : m_Items) {
        rows.push_back(PictureOf(*kind)
                           .Set("id", kind->Id)
                           .Set("details", kind->GetDetails(0))
                           .Set("isUnderHero", kind == m_LocalKind));
    }
    m_Kinds.SetRows(rows);
}

void HexTypesUI::OnTransitionFinished(int id) {
    // A panel takes one transition at a time, so a press during the other one is answered when that one ends: else
    // the guide would stay up without its lock, or go while it holds it.
    if (id == ScaleUpTransitionID && !m_IsOpen)
        Find<UITransition>()->Launch(m_TransitionPanel, UITransitionType::ScaleDown, ScaleDownTransitionID);
    else if (id == ScaleDownTransitionID && m_IsOpen)
        Find<UITransition>()->Launch(m_TransitionPanel, UITransitionType::ScaleUp, ScaleUpTransitionID);
    else if (id == ScaleDownTransitionID)
        Hide();
}

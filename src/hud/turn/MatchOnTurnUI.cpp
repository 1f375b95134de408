#include "hud/turn/MatchOnTurnUI.h"

#include "board/view/BoardOrder.h"
#include "engine/core/Enum.h"
#include "engine/world/WorldView.h"
#include "entities/contracts/IEntity.h"
#include "entities/figure/EntityFigure.h"
#include "hud/turn/TurnButtonHandler.h"
#include "match/referee/MatchState.h"
#include "skills/SkillEnums.h"

namespace {

/// Clears the bar and the name over a fighter's head.
constexpr float kPointerClearance = 0.75f;

/// The arrow that bobs over its parent.
class TurnPointer : public Component {
public:
    explicit TurnPointer(float height) : m_Height(height) {}

private:
    void OnCreate() override {
        m_View.SetOrder(BoardOrder::kBars + 1);
        m_View.Follow(*Object().Parent(), {0, m_Height});
    }

    float m_Height;
    WorldView m_View{"hud/turn/TurnPointer.qml"};
};

} // namespace

void MatchOnTurnUI::OnCreate() {
    MatchState& match = *Find<MatchState>();
    match.OnTurnChanged.Subscribe(this, &MatchOnTurnUI::Announce);
    match.OnPlayStateChanged.Subscribe(this, &MatchOnTurnUI::OnPlayStateChanged);
    match.OnMatchEnded.Subscribe(this, &MatchOnTurnUI::Hide);
}

void MatchOnTurnUI::Hide() {
    StopAllRoutines();
    EndBanner();
    if (m_ActivePointer)
        m_ActivePointer->Destroy();
}

void MatchOnTurnUI::Announce() {
    Hide();
    const Ref<IEntity> entity = Find<MatchState>()->GetEntityOnTurn();
    if (!entity)
        return;
    m_ActivePointer = &Instantiate("TurnPointer", {}, &entity->Object());
    m_ActivePointer->Add<TurnPointer>(entity->GetFigure()->GetHeight() + kPointerClearance);
    if (entity->IsPlayer())
        Start(BannerRoutine(entity));
}

Routine MatchOnTurnUI::BannerRoutine(Ref<IEntity> player) {
    m_IsTurnRoutineOngoing = true;
    Find<TurnButtonHandler>()->DisableTurnButton(true);
    const Ref<IEntity> me = Find<MatchState>()->GetMyAlivePlayerEntity();
    m_TurnPanel.Set({{"text", player->IsMine() ? "Your Turn" : player->GetName()},
                     {"side", EnumName(me ? player->GetTargetType(*me) : TargetType::None)}});
    m_TurnPanel.Show();
    co_await m_TurnPanelAnim.PlayToEnd();
    EndBanner();
}

void MatchOnTurnUI::EndBanner() {
    m_TurnPanel.Hide();
    m_IsShowingCinematic = false;
    if (std::exchange(m_IsTurnRoutineOngoing, false))
        Find<TurnButtonHandler>()->DisableTurnButton(false);
}

void MatchOnTurnUI::OnPlayStateChanged(MatchPlayState state) {
    if (state == MatchPlayState::Cinematic && m_IsTurnRoutineOngoing) {
        m_IsShowingCinematic = true;
        StopAllRoutines();
        m_TurnPanel.Hide();
    } else if (state == MatchPlayState::Free && m_IsShowingCinematic) {
        Announce();
    }
}

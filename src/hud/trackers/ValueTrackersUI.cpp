#include "hud/trackers/ValueTrackersUI.h"

#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityHitpoints.h"
#include "hud/frame/HUDTransparencyHandler.h"
#include "match/referee/IMatchOpening.h"
#include "match/referee/MatchState.h"

namespace {

constexpr float kFillStep = 0.04f;
/// Sums of steps drift; a fill this close to its goal has reached it.
constexpr float kFillTolerance = 1e-4f;

} // namespace

void ValueTrackersUI::OnCreate() {
    Find<MatchState>()->OnTurnChanged.Subscribe(this, &ValueTrackersUI::OnTurnChanged);
    m_View.Set("backdropOpacity", HUDTransparencyHandler::GetHUDAlpha());
    if (const Ref<IMatchOpening> opening = Find<IMatchOpening>())
        opening->DoAhead([self = Ref<ValueTrackersUI>(this)] {
            if (self)
                self->WriteNumbersAhead();
        });
}

void ValueTrackersUI::WriteNumbersAhead() {
    const MatchState& match = *Find<MatchState>();
    // Before the first round, the first fighter to have joined takes the first turn.
    const std::vector<Ref<IEntity>> fighters = match.GetAliveEntities();
    if (match.IsMatchStarted() || fighters.empty() || !fighters.front()->IsPlayer() || !fighters.front()->IsMine())
        return;
    const IEntity& first = *fighters.front();
    m_HP.SetText(std::max(0, first.GetHitpoints()->GetCurrent()));
    // Their bars still fill from empty as the turn begins.
    m_AP.Bar.Set({{"amount", first.GetCurrentAP()}, {"maximum", first.GetMaxAP()}});
    m_MP.Bar.Set({{"amount", first.GetCurrentMP()}, {"maximum", first.GetMaxMP()}});
}

void ValueTrackersUI::OnTurnChanged() {
    const Ref<IEntity> entity = Find<MatchState>()->GetEntityOnTurn();
    if (entity && entity->IsPlayer() && entity->IsMine() && entity != m_TrackedEntity)
        Track(*entity);
}

void ValueTrackersUI::Track(IEntity& entity) {
    m_TrackedEntity = &entity;
    Tracked* tracking = &m_Tracking.emplace();
    entity.OnAPChanged.Subscribe(tracking, [this] {
        Flash(m_AP);
        RefreshAP();
    });
    entity.OnMPChanged.Subscribe(tracking, [this] {
        Flash(m_MP);
        RefreshMP();
    });
    entity.GetHitpoints()->OnHPChanged.Subscribe(tracking, [this] { RefreshHP(); });
    RefreshHP();
    RefreshAP();
    RefreshMP();
    m_View.Show();
}

void ValueTrackersUI::RefreshHP() {
    m_HP.SetText(std::max(0, m_TrackedEntity->GetHitpoints()->GetCurrent()));
}

void ValueTrackersUI::RefreshAP() {
    ShowMeter(m_AP, m_TrackedEntity->GetCurrentAP(), m_TrackedEntity->GetMaxAP());
}

void ValueTrackersUI::RefreshMP() {
    ShowMeter(m_MP, m_TrackedEntity->GetCurrentMP(), m_TrackedEntity->GetMaxMP());
}

void ValueTrackersUI::Flash(SteppedMeter& meter) {
    meter.Bar.Set("changes", ++meter.Changes);
}

void ValueTrackersUI::ShowMeter(SteppedMeter& meter, int value, int maximum) {
    meter.Bar.Set({{"amount", value}, {"maximum", maximum}});
    // The bar fills no further than full: points above the maximum would set it a goal that it never reaches, and
    // its steps would then keep a still battle awake until the next change.
    const float goal = maximum > 0 ? std::min(static_cast<float>(value) / static_cast<float>(maximum), 1.f) : 0;
    meter.Stepping.Stop();
    meter.Stepping = Start(StepFill(meter, goal));
}

Routine ValueTrackersUI::StepFill(SteppedMeter& meter, float goal) {
    // It stops on the first frame that reaches or passes the goal, so it may end up to one step beyond it.
    const float step = goal < meter.Fill ? -kFillStep : kFillStep;
    while (step < 0 ? meter.Fill > goal + kFillTolerance : meter.Fill < goal - kFillTolerance) {
        meter.Fill = std::clamp(meter.Fill + step, 0.f, 1.f);
        meter.Bar.Set("fill", meter.Fill);
        co_await NextFrame();
    }
}

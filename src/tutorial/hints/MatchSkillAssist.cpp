/*
 * Shows the player a hint text and a pointing finger for the next move during tutorial matches.
 * Events from the match, the casting controller, movement and auto-play all lead to RefreshHint,
 * which asks a SkillAdvisor about the hero on turn and passes the answer to ShowHint, or hides the
 * hint when no advice is due. The hero is held in m_OnTurnPlayerEntity from the start of tracking
 * until the turn ends, and without one no hint appears.
 */
#include "tutorial/hints/MatchSkillAssist.h"

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/View.h"
#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityMovement.h"
#include "foundation/popups/ModularPopupUI.h"
#include "hero/skills/Skills.h"
#include "hud/skillbar/SkillItemUI.h"
#include "hud/turn/TurnButtonHandler.h"
#include "match/autoplay/MatchAutoPlay.h"
#include "match/referee/MatchState.h"
#include "modes/adventure/Adventure.h"
#include "skills/casting/MatchPlayerSkills.h"
#include "tutorial/hints/SkillAdvisor.h"
#include "tutorial/pointer/PointerFinger.h"

namespace {

constexpr const char* DisabledSaveKey = "assistDisabled";
constexpr float kFirstHintDelay = 0.3f;

} // namespace

bool MatchSkillAssist::IsAssistEnabled() {
    // The stored key means "off", so a device that has never saved a choice has hints on.
    return !Prefs::Has(DisabledSaveKey);
}

void MatchSkillAssist::SetAssistEnabled(bool enabled) {
    enabled ? Prefs::Delete(DisabledSaveKey) : Prefs::SetInt(DisabledSaveKey, 1);
}

void MatchSkillAssist::OnCreate() {
    // Returning here leaves every event unsubscribed, so the assist stays idle for the whole
    // match, even if hints are switched on meanwhile.
    if (Find<Skills>()->SelectedSkillIds.empty() || !Find<Adventure>()->IsCurrentTutorial() || !IsAssistEnabled())
        return;

    Log::Info("[MatchSkillAssist] - Activating Match Assist - ");
    MatchState& match = *Find<MatchState>();
    match.OnMatchStarted.Subscribe(this, [this] {
        Find<MatchState>()->OnMatchStarted.Unsubscribe(this);
        SetAssistActive(true);
    });
    match.OnPlayStateChanged.Subscribe(this, &MatchSkillAssist::RefreshHint);
    // The hero is let go first, so a refresh that comes after the turn's end finds none and cannot
    // bring the hint back.
    match.OnBeforeTurnEnds.Subscribe(this, [this] {
        ReleaseEntity();
        HideHint();
    });
    match.OnMatchEnded.Subscribe(this, [this] { SetEnabled(false); });

    MatchPlayerSkills& casting = *Find<MatchPlayerSkills>();
    casting.OnPlayerTrackingUpdated.Subscribe(this, [this](bool tracked) {
        if (tracked)
            TrackEntityOnTurn();
    });
    casting.OnTargetModeActivated.Subscribe(this, &MatchSkillAssist::RefreshHint);
    // The inspected skill comes with the event, so the advice is built from it directly, with the
    // same two guards as RefreshHint.
    casting.OnInspectModeActivated.Subscribe(this, [this](const ScriptableSkill& skill) {
        if (!IsEnabled())
            return;
        if (!CanLaunchAssists())
            return HideHint();
        ShowHint(SkillAdvisor(*m_OnTurnPlayerEntity).AdviseCancel(skill));
    });
    // The controller leaves target mode only after telling of it: asked at once, the advice would be for the aim that
    // was just put away.
    casting.OnMoveModeActivated.Subscribe(this, [this] { After(0, [this] { RefreshHint(); }); });
    Find<MatchAutoPlay>()->OnAutoPlayStateChanged.Subscribe(this, [this](bool running) {
        Log::Info("[MatchSkillAssist] OnAutoPlayStateChanged: {}", running);
        RefreshHint();
    });

    m_TaskInfoPanel.Dismiss.SetVisible(true);
    m_TaskInfoPanel.Dismiss.OnClicked.Subscribe(this, &MatchSkillAssist::AskToDisable);
}

void MatchSkillAssist::ReleaseEntity() {
    // The field is emptied as the old hero is taken out, so calling this twice, or with nobody
    // tracked, does nothing more.
    if (const Ref<IEntity> previous = std::exchange(m_OnTurnPlayerEntity, nullptr))
        previous->GetMovement()->OnMoveChanged.Unsubscribe(this);
}

void MatchSkillAssist::TrackEntityOnTurn() {
    // Done before the checks below, so that another player's turn does not keep the last hero
    // tracked, and the same hero tracked again does not hold two movement subscriptions.
    ReleaseEntity();
    const Ref<IEntity> entity = Find<MatchState>()->GetEntityOnTurn();
    if (!entity || !entity->IsPlayer() || !entity->IsMine())
        return;
    m_OnTurnPlayerEntity = entity;
    // The hint is taken down while the hero walks, and worked out anew from where the hero stops.
    entity->GetMovement()->OnMoveChanged.Subscribe(this, [this](bool moving) { moving ? HideHint() : RefreshHint(); });
    // The turn may have ended by the time the delay has run, which is why this goes through
    // RefreshHint and its checks rather than showing a hint outright.
    After(kFirstHintDelay, [this] { RefreshHint(); });
}

void MatchSkillAssist::AskToDisable() {
    // The saved choice covers later matches, while the other two calls stop the assist in this one
    // and tell its listeners.
    const auto disable = [this] {
        SetAssistEnabled(false);
        SetEnabled(false);
        SetAssistActive(false);
    };
    Find<ModularPopupUI>()->Show("Switch hints off?", "The owl will stop pointing out your next move.", "Switch off",
                                 "Keep", {this, disable});
}

void MatchSkillAssist::SetAssistActive(bool active) {
    IsAssistActive = active;
    OnAssistStateChanged.Raise(active);
}

bool MatchSkillAssist::CanLaunchAssists() const {
    const MatchState& match = *Find<MatchState>();
    // The turn stays with a hero who fell on it until it moves on, and such a hero stands on no tile to advise from (a
    // crash). While a story scene holds the board, a finger would send the player to a control that refuses the tap.
    return m_OnTurnPlayerEntity && m_OnTurnPlayerEntity->IsAlive() && match.IsTurnOf(m_OnTurnPlayerEntity->GetId()) &&
           !match.IsMatchOver() && match.PlayState() == MatchPlayState::Free && !Find<MatchAutoPlay>()->IsRunning();
}

void MatchSkillAssist::RefreshHint() {
    if (!IsEnabled())
        return;
    // The check also guarantees that the hero is not null, which the dereference below relies on.
    if (!CanLaunchAssists())
        return HideHint();

    const SkillAdvisor advisor(*m_OnTurnPlayerEntity);
    const MatchPlayerSkills& casting = *Find<MatchPlayerSkills>();
    // A selected skill takes precedence over an inspected one; outside target mode, or with
    // neither, the general advice is given.
    if (casting.IsTargetMode && casting.GetSelectedSkill())
        ShowHint(advisor.AdviseTarget(*casting.GetSelectedSkill()));
    else if (casting.IsTargetMode && casting.GetInspectedSkill())
        ShowHint(advisor.AdviseCancel(*casting.GetInspectedSkill()));
    else
        ShowHint(advisor.Advise());
}

void MatchSkillAssist::ShowHint(const AssistHint& hint) {
    m_TaskInfoPanel.Say(hint.Text);
    PointerFinger& finger = *Find<PointerFinger>();
    // A hint points at a tile if it has one, else at a skill's button, and failing both at the
    // turn button.
    if (hint.Tile)
        finger.Show(*hint.Tile);
    else {
        const std::string widget =
            hint.SkillButton ? SkillItemUI::GetWidgetName(*hint.SkillButton) : TurnButtonHandler::kWidgetName;
        // The position serves the log alone. If the widget is not found, (0, 0) is logged and the
        // finger is still sent to it by name.
        const std::optional<Rect> place = ui::Locate(widget);
        const Vec2 at = place ? place->Centre() : Vec2{};
        Log::Info("[MatchSkillAssist] Show finger: ({}, {})", at.X, at.Y);
        finger.Show({widget}, PointerFinger::Style::Plain, !hint.SkillButton);
    }
}

void MatchSkillAssist::HideHint() {
    // The panel's visibility tells whether a hint of this class is up. Without this test, a
    // refresh with nothing to show would also hide a finger that another tutorial had put up.
    if (!m_TaskInfoPanel.IsVisible())
        return;
    m_TaskInfoPanel.Hide();
    // The finger may be gone already, for instance while a scene is being taken down, so it is
    // looked up and tested here.
    if (const Ref<PointerFinger> finger = Find<PointerFinger>())
        finger->Hide();
}

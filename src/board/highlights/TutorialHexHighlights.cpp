#include "board/highlights/TutorialHexHighlights.h"

#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityHitpoints.h"
#include "entities/contracts/IEntityMovement.h"
#include "match/referee/MatchState.h"
#include "skills/casting/MatchPlayerSkills.h"

void TutorialHexHighlights::TrackPlayer(IEntity&) {
    if (m_LocalEntity)
        return;
    const Ref<IEntity> hero = Find<MatchState>()->GetMyAlivePlayerEntity();
    if (!hero)
        return;
    m_Tracking.emplace();
    // The mode events come through the switch's own subscriptions too; both show the same.
    MatchPlayerSkills& skills = *Find<MatchPlayerSkills>();
    skills.OnTargetModeActivated.Subscribe(
        &*m_Tracking, [this](const ScriptableSkill& skill, Hex& sourceHex) { ShowRange(skill, sourceHex); });
    skills.OnMoveModeActivated.Subscribe(&*m_Tracking,
                                         [this](bool launchedSkill) { OnMoveModeActivated(launchedSkill); });
    skills.OnInspectModeActivated.Subscribe(&*m_Tracking, [this] { ShowNothing(); });
    skills.OnSkillLaunched.Subscribe(&*m_Tracking, [this] { ShowNothing(); });

    hero->GetHitpoints()->OnWeDied.Subscribe(&*m_Tracking, [this] { OnWeDied(); });
    hero->GetMovement()->OnMoveChanged.Subscribe(&*m_Tracking, [this](bool isMoving) { OnMoveStateChanged(isMoving); });
    // As on the turns of any match: a passive that answers the end of a walk changes the points after the display.
    hero->OnMPChanged.Subscribe(&*m_Tracking, [this] { RefreshMoves(); });
    m_LocalEntity = hero;
}

void TutorialHexHighlights::OnWeDied() {
    m_Tracking.reset();
    HideHighlights();
    m_LocalEntity = nullptr;
}

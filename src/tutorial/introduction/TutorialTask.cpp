/*
 * Turns one step of a scenario into a component that waits for a single game event. StartTask
 * picks the class by the step's kind; the spawned task subscribes to its event, or polls, and
 * calls EndTask, which its caller sees through HasEnded. Tap restrictions outlast the task that
 * sets them, so the order of steps matters: only MoveTask lifts one, and the others leave the taps
 * shut or as they found them.
 */
#include "tutorial/introduction/TutorialTask.h"

#include "board/taps/HexTap.h"
#include "board/taps/TargetTap.h"
#include "board/view/HexComponent.h"
#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityHitpoints.h"
#include "match/referee/MatchState.h"
#include "skills/ScriptableSkill.h"
#include "skills/casting/MatchPlayerSkills.h"
#include "tutorial/introduction/TutorialScript.h"
#include "tutorial/story/Story.h"

namespace {

// Steps of this kind must carry a skill, as m_Data.Skill is read without a check. Aiming another
// skill leaves the task waiting.
class ActivateSkillTask : public TutorialTask {
    using TutorialTask::TutorialTask;

    void OnCreate() override {
        Find<MatchPlayerSkills>()->OnTargetModeActivated.Subscribe(this, [this](const ScriptableSkill& skill, Hex&) {
            if (skill.ID == m_Data.Skill->ID) {
                // Shuts the targets while the skill is aimed; a SkillCastTask that follows opens
                // its one hex.
                Find<TargetTap>()->RestrictAllInput();
                EndTask();
            }
        });
    }
};

class DeactivateSkillTask : public TutorialTask {
    using TutorialTask::TutorialTask;

    void OnCreate() override {
        Find<HexTap>()->RestrictAllInput();
        Find<MatchPlayerSkills>()->OnMoveModeActivated.Subscribe(this, [this] {
            Find<TargetTap>()->RestrictAllInput();
            EndTask();
        });
    }
};

class SkillCastTask : public TutorialTask {
    using TutorialTask::TutorialTask;

    void OnCreate() override {
        Find<TargetTap>()->RestrictInput(m_Data.HexID);
        Find<MatchPlayerSkills>()->OnSkillLaunched.Subscribe(this, &SkillCastTask::OnSkillLaunched);
    }

    void OnSkillLaunched(const ScriptableSkill* skill, SceneObject* target) {
        // A launch without a skill or a target does not count, and the task goes on waiting.
        if (skill && skill->ID == m_Data.Skill->ID && target) {
            Find<TargetTap>()->RestrictAllInput();
            EndTask();
        }
    }
};

class MoveTask : public TutorialTask {
    using TutorialTask::TutorialTask;

    void OnCreate() override {
        Find<HexTap>()->RestrictInput(m_Data.HexID);
        Find<HexTap>()->OnHexTapped.Subscribe(this, [this](SceneObject& tapped) {
            if (const Ref<HexComponent> hex = tapped.Get<HexComponent>();
                hex && hex->GetHex().GetID() == m_Data.HexID) {
                // The tap itself ends the step, not the hero's arrival, and hex taps are open
                // again from here on.
                Find<HexTap>()->FreeInputRestrictions();
                EndTask();
            }
        });
    }
};

class EndTurnTask : public TutorialTask {
    using TutorialTask::TutorialTask;

    void OnCreate() override {
        // The event does not say whose turn begins, so the first change after the start ends the
        // task.
        Find<MatchState>()->OnTurnChanged.Subscribe(this, [this] { EndTask(); });
    }
};

class DieTask : public TutorialTask {
    using TutorialTask::TutorialTask;

    void OnCreate() override {
        if (const Ref<IEntity> hero = Find<MatchState>()->GetMyAlivePlayerEntity())
            hero->GetHitpoints()->OnWeDied.Subscribe(this, [this] { EndTask(); });
        else // A hero that has fallen already would never fall again, and the scenario would wait for ever.
            EndTask();
    }
};

/// Also ends when the scene does not start, having been played before: a replay of the introduction would otherwise
/// wait for ever at its last scenario, and leaving keeps that scenario for the next replay.
class StoryScenarioEndTask : public TutorialTask {
    using TutorialTask::TutorialTask;

    void OnUpdate() override {
        if (!Find<Story>()->IsBusy())
            EndTask();
    }
};

} // namespace

// The task holds a reference to `data`, not a copy, so the step must outlive it.
TutorialTask& TutorialTask::StartTask(const TutorialTaskData& data) {
    switch (data.Kind) {
    case TutorialTaskKind::ActivateSkill:
        return Spawn<ActivateSkillTask>(data);
    case TutorialTaskKind::DeactivateSkill:
        return Spawn<DeactivateSkillTask>(data);
    case TutorialTaskKind::SkillCast:
        return Spawn<SkillCastTask>(data);
    case TutorialTaskKind::Move:
        return Spawn<MoveTask>(data);
    case TutorialTaskKind::EndTurn:
        return Spawn<EndTurnTask>(data);
    case TutorialTaskKind::Die:
        return Spawn<DieTask>(data);
    case TutorialTaskKind::StoryScenarioEnd:
        break;
    }
    // A kind added to the enum without a case of its own would also end up here.
    return Spawn<StoryScenarioEndTask>(data);
}

void TutorialTask::EndTask() {
    // Only a flag: the task stays subscribed until its caller destroys it, and a second event
    // merely sets the flag again.
    m_HasEnded = true;
}

/*
 * Plays a match as a hand would, through taps on skill buttons, hexes and the end-turn button, and
 * can jump straight into a stage of the adventure. PlayByTaps waits in AwaitControl until the
 * player may act, then attacks if it can, else walks one hex, else ends the turn. What is possible
 * is asked of the game's own objects before anything is tapped.
 */
#include "board/paths/HexPathFind.h"
#include "board/targets/HexMapTargets.h"
#include "drive/Choices.h"
#include "engine/core/Enum.h"
#include "engine/scene/Scenes.h"
#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityMovement.h"
#include "hud/skillbar/PlayerSkillsUI.h"
#include "hud/turn/TurnButtonHandler.h"
#include "match/referee/MatchState.h"
#include "modes/adventure/Adventure.h"
#include "skills/ScriptableSkill.h"
#include "skills/casting/MatchPlayerSkills.h"
#include "skills/casting/MatchSkillHelper.h"

namespace {

constexpr int kLastRound = 60;
/// Longer than the skill bar rests after a cast.
constexpr float kPauseSeconds = 1.1f;

/// Null once the match is over.
Ref<IEntity> AwaitControl(Driver& driver) {
    const Ref<MatchState> match = Find<MatchState>();
    // A living fighter of the player's own must be on turn, with no turn change or action still
    // under way and the end-turn button ready, so that a tap finds the game waiting for it.
    const auto isMyMove = [&] {
        const Ref<IEntity> onTurn = match->GetEntityOnTurn();
        return onTurn && onTurn->IsPlayer() && onTurn->IsMine() && onTurn->IsAlive() && !match->IsTurnChanging() &&
               match->AreActionsEmpty() && Find<TurnButtonHandler>()->IsInteractable();
    };
    UntilTakingCards(
        driver, [&] { return match->IsMatchOver() || isMyMove(); }, "the player's turn");
    // Round 60 may still be played, round 61 throws, so a match that nobody wins can't keep the
    // command running.
    if (match->Round() > kLastRound)
        throw DriveFailure("the match does not come to an end");
    return match->IsMatchOver() ? nullptr : match->GetEntityOnTurn();
}

void Tap(Driver& driver, const std::string& target) {
    driver.Tap(driver.Await(target));
}

// Takes the first pair of skill and enemy that can be used, and makes at most one attack per call.
bool TryAttack(Driver& driver, IEntity& me) {
    for (const ScriptableSkill* skill : me.GetSkills()) {
        const SkillItemUI& button = *Find<PlayerSkillsUI>()->GetSkillItem(*skill);
        for (const Ref<IEntity>& enemy : Find<HexMapTargets>()->GetTargetEntities(me, TargetType::Enemy)) {
            if (!button.IsAvailable() || !Find<MatchSkillHelper>()->CanLaunchTo(*skill, enemy->Object(), me))
                continue;
            const MatchPlayerSkills& casting = *Find<MatchPlayerSkills>();
            // The button is tapped only if this skill isn't selected yet: a tap on the selected
            // one leaves target mode, which TryStepCloser makes use of.
            if (!casting.IsTargetMode || casting.GetSelectedSkill() != skill)
                Tap(driver, button.GetWidgetName());
            Tap(driver, "hex " + enemy->GetHexId());
            return true;
        }
    }
    return false;
}

bool TryStepCloser(Driver& driver, IEntity& me) {
    const Ref<IEntity> enemy = Find<HexMapTargets>()->GetClosestEntity(me, TargetType::Enemy);
    const std::vector<Hex*> path = Find<HexPathFind>()->FindPath(me, *me.GetHex(), *enemy->GetHex());
    // path[1] is the hex to step onto. It must be free and cost no more than the MP left: with 2
    // left, a cost of 3 is refused.
    if (path.size() < 2 || !path[1]->IsFree() || path[1]->GetMPCost() > me.GetCurrentMP())
        return false;
    // Target mode is left first, so that the tap on the hex walks there instead of aiming the
    // skill.
    if (const MatchPlayerSkills& casting = *Find<MatchPlayerSkills>(); casting.IsTargetMode)
        Tap(driver, Find<PlayerSkillsUI>()->GetSkillItem(*casting.GetSelectedSkill())->GetWidgetName());
    Tap(driver, "hex " + path[1]->GetID());
    return true;
}

void PlayByTaps(Driver& driver, const DriveArguments&) {
    constexpr int kMostActionsInATurn = 12;
    int actions = 0;
    while (const Ref<IEntity> me = AwaitControl(driver)) {
        // After 12 actions the turn is ended without trying a 13th, so taps that change nothing
        // can't hold it forever.
        if (++actions > kMostActionsInATurn || !(TryAttack(driver, *me) || TryStepCloser(driver, *me))) {
            Tap(driver, "endTurn");
            actions = 0;
        }
        driver.Wait(kPauseSeconds);
    }
}

void PassTurns(Driver& driver, const DriveArguments&) {
    while (AwaitControl(driver))
        Tap(driver, "endTurn");
}

void EnterStage(Driver& driver, const DriveArguments& arguments) {
    const Ref<Adventure> adventure = Find<Adventure>();
    const int id = static_cast<int>(NumberAt(arguments, 0));
    const auto difficulty = arguments.size() > 1 ? ParseEnum<Difficulty>(arguments[1]) : Difficulty::Normal;
    // All is checked before anything is set. Without a second word the difficulty is Normal; a
    // word that names none leaves it empty and throws.
    if (!adventure || !adventure->GetStage(id) || !difficulty)
        throw DriveFailure("there is no such stage or difficulty, or nobody is logged in");
    adventure->SetLaunchedStage(id);
    adventure->LaunchedDifficulty = *difficulty;
    Scenes::Load(Adventure::kSceneName);
    driver.Step();
}

const DriveCommand kStage("stage ID [DIFFICULTY]", "go straight into that stage of the adventure", EnterStage);
const DriveCommand kPlay("play", "attack, walk and end turns by taps until the match ends", PlayByTaps);
const DriveCommand kPass("pass", "only tap the end-turn button until the match ends", PassTurns);

} // namespace

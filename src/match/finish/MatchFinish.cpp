#include "match/finish/MatchFinish.h"

#include "contract/GameConfigurations.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "entities/contracts/IEntity.h"
#include "entities/figure/EntityFigure.h"
#include "foundation/audio/GameAudio.h"
#include "hud/finish/MatchFinishUI.h"
#include "liveops/levels/Levels.h"
#include "match/ores/MatchOres.h"
#include "match/referee/MatchState.h"
#include "rewards/obtainables/ObtainableHelper.h"

void MatchFinish::Finish(MatchResult result) {
    if (m_IsFinished) {
        Log::Warning("[MatchFinish] Finish() called, but already finished! {}", EnumName(result));
        return;
    }
    LevelData levelData = Find<Levels>()->GetCurrentLevelData();
    levelData.ExperienceGained = GiveExperience(result);
    if (!Find<MatchState>()->IsMatchStarted()) {
        Log::Warning("[MatchFinish] Match Did not start yet, not setting result");
        // Given up on its start screen, the match is over with no first round to come and no result to show: the
        // player would be left stranded in it, so it leaves to the menu.
        OnAbandoned.Raise();
        return;
    }
    m_IsFinished = true;

    // The blocker, which carries the victory's confetti, comes up now rather than after the roll for rewards: the roll
    // may wait on the backend, and meanwhile the player could still walk and cast in a decided match, and mine ores
    // or pick up collectables that would be added to what the finish grants.
    const bool victory = result == MatchResult::Win;
    m_BlockPanel.Set("victory", victory);
    m_BlockPanel.Show();
    PlayHurrayAnimations(victory);
    RollRewards(victory, {this, [this, result, levelData](const Obtainables& rewards) {
                              MatchRewards = ObtainableHelper::MergeItems(rewards);
                              GameAudio::PlaySound("banner");
                              Start(FinishRoutine(result, levelData));
                          }});
}

Routine MatchFinish::FinishRoutine(MatchResult result, LevelData levelData) {
    co_await Find<MatchState>()->ActionsFinished();
    OnFinish(result, levelData);
}

void MatchFinish::ObtainMatchRewards(bool ad) {
    Obtainables rewards = MatchRewards;
    // A wearable dismantled on the result screen is no longer owned, and would come back: the player would keep both
    // the item and what its dismantling paid.
    if (ad)
        std::erase_if(rewards, [](const Obtainable& reward) { return reward->GetKind() == ObtainableKind::Wearable; });
    if (const Ref<MatchOres> ores = Find<MatchOres>(); ores && !ad)
        std::ranges::copy(ores->GetMinedOreItems(), std::back_inserter(rewards));
    if (!rewards.empty())
        ObtainableHelper::ObtainItems(rewards);
}

void MatchFinish::ShowResult(MatchResult result, LevelData levelData) {
    const bool victory = result == MatchResult::Win;
    GameAudio::PlaySound(victory ? "win" : "lose");
    if (const Ref<MatchFinishUI> screen = Find<MatchFinishUI>())
        victory ? screen->ShowVictory(levelData) : screen->ShowDefeat(levelData);
}

void MatchFinish::PlayHurrayAnimations(bool victory) {
    // Online the first team is the player's only on one of the two clients: judged by team, the other client would
    // have the opponent's fighters cheer the player's victory, and the player's own cheer its defeat.
    for (const Ref<IEntity>& entity : Find<MatchState>()->GetAliveEntities()) {
        const bool isFirstTeam = entity->GetTeamID() == GameConfigurations::Team1Id;
        const bool isOurs = entity->IsMine() || (isFirstTeam && !MatchState::IsMultiplayer());
        if (isOurs == victory)
            entity->GetFigure()->Play(FigureMotion::Cheer);
    }
}

#include "multiplayer/ranked/RankedScenes.h"

#include "app/scenes/SceneSets.h"
#include "board/state/ChallengeHexMapState.h"
#include "hud/finish/MatchEndEloUI.h"
#include "hud/start/MatchStartUI.h"
#include "match/referee/SingleplayerMatchState.h"
#include "match/timing/MatchTimeScale.h"
#include "match/timing/TurnDurationCounter.h"
#include "multiplayer/bot/BotMatchFinish.h"
#include "multiplayer/bot/BotMatchManager.h"
#include "multiplayer/ranked/RankedMatchData.h"
#include "multiplayer/result/PvPEnd.h"

namespace {

// A bot match has what a duel has, and none of the extras of a match against the computer.
void BuildBotMatch(SceneBuilder& scene) {
    scene.Add<SingleplayerMatchState>();
    scene.Add<ChallengeHexMapState>();
    AddBattle(scene);
    scene.Add<MatchTimeScale>();
    scene.Add<TurnDurationCounter>();
    scene.Add<RankedMatchData>();
    scene.Add<BattleStartUI>();
    scene.Add<BotMatchFinish>();
    scene.Add<BotMatchManager>();
}

void BuildMatchEnd(SceneBuilder& scene) {
    AddOverlays(scene);
    // A bot match is left behind a plain fade.
    AddOpeningFade(scene, FadeType::Basic);
    scene.Add<MatchEndEloUI>(PvPEnd::kRatingsDock);
    scene.Add<PvPEnd>();
}

const SceneRegistration kBotMatch(RankedScenes::BotMatch, BuildBotMatch);
const SceneRegistration kMatchEnd(RankedScenes::MatchEnd, BuildMatchEnd);

} // namespace

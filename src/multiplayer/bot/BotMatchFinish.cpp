/*
 * Closes a bot match: it records the result, plays the matching sound, and after a short pause
 * fades out to the ranked end screen. Rewards are requested only on a win.
 */
#include "multiplayer/bot/BotMatchFinish.h"

#include "engine/scene/Scenes.h"
#include "foundation/audio/GameAudio.h"
#include "foundation/transitions/UITransition.h"
#include "multiplayer/ranked/RankedMatchData.h"
#include "multiplayer/ranked/RankedScenes.h"
#include "session/services/CustomAnalytics.h"

namespace {

constexpr float kSecondsBeforeFade = 0.5f;

} // namespace

void BotMatchFinish::OnStart() {
    CustomAnalytics::TriggerBotMatchStart();
}

void BotMatchFinish::OnFinish(MatchResult result, LevelData) {
    RankedMatchData::SetMatchEnd(result);
    GameAudio::PlaySound(result == MatchResult::Win ? "win" : "lose");
    if (result == MatchResult::Win)
        ObtainMatchRewards(false);
    Start(EndFadeRoutine());
}

Routine BotMatchFinish::EndFadeRoutine() {
    co_await Seconds(kSecondsBeforeFade);
    const Callback<> leave{this, [] { Scenes::Load(RankedScenes::MatchEnd); }};
    // LaunchFade can refuse, and the end scene loads only through the callback handed to it, so
    // the call is repeated each frame until it is accepted.
    while (!Find<UITransition>()->LaunchFade(true, TransitionID::QuitTransitionID, FadeType::Basic, leave))
        co_await NextFrame();
}

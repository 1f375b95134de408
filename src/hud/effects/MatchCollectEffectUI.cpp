/*
 * Launches collectable pieces from a point on the board towards the player's living fighter, one
 * per frame. The launch call checks for that fighter, plays the optional sound and caps the count,
 * then hands over to a coroutine that finds the fighter again for itself.
 */
#include "hud/effects/MatchCollectEffectUI.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "entities/contracts/IEntity.h"
#include "foundation/audio/GameAudio.h"
#include "items/ores/OreWorldEffectItem.h"
#include "match/referee/MatchState.h"

namespace {

constexpr float kScatter = 2;

} // namespace

RoutineHandle MatchCollectEffectUI::LaunchCollectEffect(std::string sprite, std::string trailColor, Vec2 source,
                                                        int amount, std::string_view launchSound) {
    if (!Find<MatchState>()->GetMyAlivePlayerEntity())
        return {};
    Log::Info("[MatchCollectEffectUI] LaunchCollectEffect: {}", amount);
    if (!launchSound.empty())
        GameAudio::PlaySound(launchSound);
    // Only the upper end is capped: 10 gives 6 pieces, 3 gives 3, and zero or less gives none.
    return Start(CollectRoutine(std::move(sprite), std::move(trailColor), source, std::min(amount, kMostPieces)));
}

Routine MatchCollectEffectUI::CollectRoutine(std::string sprite, std::string trailColor, Vec2 source, int pieces) {
    const Ref<IEntity> player = Find<MatchState>()->GetMyAlivePlayerEntity();
    for (int piece = 0; piece < pieces && player; ++piece) {
        // Each piece gets its own offset of up to 2 on either axis, so they don't set off from one
        // point.
        const Vec2 scatter{Looks().Range(-kScatter, kScatter), Looks().Range(-kScatter, kScatter)};
        OreWorldEffectItem::Launch(sprite, trailColor, source + scatter, &player->Object());
        co_await NextFrame();
    }
}

/*
 * Closes a raid: it reports the room reached to the backend, grants experience for it, rolls
 * rewards by the number of rooms cleared and shows the result. A win that took enough rounds is
 * also announced in the event feed.
 */
#include "match/raid/RaidFinish.h"

#include "contract/ModeExperience.h"
#include "liveops/levels/Levels.h"
#include "match/raid/RaidMatchManager.h"
#include "modes/raids/Raids.h"
#include "multiplayer/feed/EventFeed.h"
#include "session/gateway/BackendAPI.h"

namespace {

constexpr int kFewestRoundsToBoastOf = 5;

} // namespace

int RaidFinish::GiveExperience(MatchResult) {
    const int room = Find<RaidMatchManager>()->CurrentRoom();
    const int number = Find<Raids>()->GetLaunchedRaid().GetNumber();
    Find<BackendAPI>()->CloudFinishRaid(room, number);
    return Find<Levels>()->AddMatchExperience(ModeExperience::ForRaid(room, number));
}

void RaidFinish::RollRewards(bool victory, Callback<const Obtainables&> onSuccess) {
    // The room in which the hero fell does not count: a loss in room 3 pays for 2 rooms, a loss in
    // room 1 for none.
    const int roomsCleared = victory ? ModeExperience::RaidRooms : Find<RaidMatchManager>()->CurrentRoom() - 1;
    Find<Raids>()->RollRewards(roomsCleared, std::move(onSuccess));
}

void RaidFinish::OnFinish(MatchResult result, LevelData levelData) {
    ObtainMatchRewards(false);
    ShowResult(result, levelData);
    // A win in 5 rounds is announced, one in 4 is not.
    if (const int rounds = Find<MatchState>()->Round();
        result == MatchResult::Win && rounds >= kFewestRoundsToBoastOf) {
        EventFeed::Boast(fmt::format(" beat raid {} in <color=green>{}</color> rounds",
                                     Find<Raids>()->GetLaunchedRaid().Name, rounds));
    }
}

/*
 * Registers the server function that gives the caller experience for an adventure level. The
 * outcome is built from the call's arguments, with bounds given for the stars and the level
 * number, and it works out the experience itself, taking the player's membership into account.
 */
#include "contract/AdventureExperience.h"
#include "contract/ExperienceCurve.h"
#include "server/frame/Context.h"

namespace server {
namespace {

constexpr int MaxStars = AdventureOutcome::EXPERIENCE_STARS.size();
constexpr int MaxLevelNumber = 1000;

Json FinishAdventureLevel(Context& call) {
    const AdventureOutcome outcome{.OldStars = call.Args().Int("oldStars", 0, MaxStars),
                                   .NewStars = call.Args().Int("newStars", 0, MaxStars),
                                   .LevelNumber = call.Args().Int("levelNum", 1, MaxLevelNumber),
                                   .Win = call.Args().Bool("win")};
    Player& player = call.Caller();
    // At the highest level nothing is added, yet the call still answers with success.
    if (!ExperienceCurve::IsMaxLevel(player.Statistics().Get(GameStatics::KEY_EXPERIENCE))) {
        player.AddExperience(outcome.GetExperience(player.IsMember()));
    }
    return Success();
}

void Define(Registry& registry) {
    registry.ServerFunction(BackendFunctions::AdventureLevel, FinishAdventureLevel);
}

const Topic AdventureResultsTopic("adventure-results", Define);

} // namespace
} // namespace server

/*
 * Defines named readings of the player's adventure progress, each a function that looks up the
 * live game objects when it is called, so it gives the current state.
 */
#include "drive/Holdings.h"
#include "engine/core/Enum.h"
#include "liveops/levels/Levels.h"
#include "modes/adventure/Adventure.h"
#include "modes/adventure/AdventureProgression.h"

namespace {

const DriveHolding kExperience("experience", [] { return Find<Levels>()->Experience; });

// For each difficulty, the stars of every stage that is won, by its id.
const DriveHolding kStars("stars", [] {
    // Starts as an object, so a player without wins gives {} and not null.
    nlohmann::json stars = nlohmann::json::object();
    for (const AdventureRegionData& region : Find<Adventure>()->Regions()) {
        for (const LevelAdventurePoint& stage : region.Stages) {
            for (const Difficulty difficulty : kDifficulties) {
                // A difficulty appears only once a stage is won on it. Stage 12 won with 3 stars
                // adds "12": 3 under that difficulty's name.
                if (stage.IsCompleted(difficulty))
                    stars[EnumName(difficulty)][std::to_string(stage.ID)] = stage.GetStars(difficulty);
            }
        }
    }
    return stars;
});

const DriveHolding kRegionRewards("regionRewards", [] {
    std::vector<std::string> claimed;
    for (const AdventureRegion region : EnumValues<AdventureRegion>()) {
        if (Find<AdventureProgression>()->IsRegionRewardClaimed(region))
            claimed.push_back(EnumName(region));
    }
    return claimed;
});

} // namespace

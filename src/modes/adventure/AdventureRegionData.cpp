/*
 * Finds stages within a region, adds up the stars won there, and works out which stages those
 * stars open. Lookups go by stage id and return pointers into Stages, so adding or removing stages
 * invalidates them. Stars are the source and unlocks are derived from them: InitStages only ever
 * opens stages, so locks left from earlier progress go away only through ResetStages.
 */
#include "modes/adventure/AdventureRegionData.h"

#include <algorithm>
#include <utility>

namespace {

// Indexed by star count, 0 to 3; at() throws for a larger one, which
// LevelAdventurePoint::SetCompleted rules out by its cap.
constexpr std::array kTenthsByStars{0, 5, 7, 10};

} // namespace

const LevelAdventurePoint* AdventureRegionData::GetStage(int id) const {
    const auto found = std::ranges::find(Stages, id, &LevelAdventurePoint::ID);
    return found == Stages.end() ? nullptr : &*found;
}

LevelAdventurePoint* AdventureRegionData::GetStage(int id) {
    return const_cast<LevelAdventurePoint*>(std::as_const(*this).GetStage(id));
}

const LevelAdventurePoint* AdventureRegionData::GetNextStage(int id) const {
    const LevelAdventurePoint* stage = GetStage(id);
    // Stepping the pointer works because Stages is contiguous, and the last-stage test keeps it
    // from running past the end.
    return stage && !IsLastStage(*stage) ? stage + 1 : nullptr;
}

int AdventureRegionData::GetStageNumber(const LevelAdventurePoint& stage) const {
    // Searching by id lets a copy of the stage be passed; an unknown one counts as stage 1.
    const LevelAdventurePoint* own = GetStage(stage.ID);
    return own ? static_cast<int>(own - Stages.data()) + 1 : 1;
}

int AdventureRegionData::GetLastUnlockedStageIndex(Difficulty difficulty) const {
    int index = static_cast<int>(Stages.size()) - 1;
    // Stops at 0 even when the first stage is locked, so the result is a valid index.
    while (index > 0 && !Stages[index].IsUnlocked(difficulty))
        --index;
    return index;
}

int AdventureRegionData::GetStars(Difficulty difficulty) const {
    int stars = 0;
    for (const LevelAdventurePoint& stage : Stages)
        stars += stage.GetStars(difficulty);
    return stars;
}

int AdventureRegionData::GetCompletedTenths(Difficulty difficulty) const {
    int tenths = 0;
    for (const LevelAdventurePoint& stage : Stages)
        tenths += kTenthsByStars.at(stage.GetStars(difficulty));
    return tenths;
}

int AdventureRegionData::GetProgressPercentage() const {
    int tenths = 0;
    for (const Difficulty difficulty : kDifficulties)
        tenths += GetCompletedTenths(difficulty);
    // With 8 stages, three stars throughout Normal alone give 80 tenths: 800 / 24 = 33, rounded
    // down.
    return 10 * tenths / static_cast<int>(Stages.size() * kDifficulties.size());
}

void AdventureRegionData::ResetStages() {
    for (LevelAdventurePoint& stage : Stages)
        stage.Reset();
}

void AdventureRegionData::InitStages(bool isPreviousRegionCompleted) {
    if (isPreviousRegionCompleted)
        UnlockFirstStage(Difficulty::Normal);
    for (const Difficulty difficulty : kDifficulties) {
        bool isReached = false;
        // Walking backwards opens whatever lies before a completed stage, even across gaps: stars
        // on the fifth stage alone open the first to the sixth.
        for (auto stage = Stages.rbegin(); stage != Stages.rend(); ++stage) {
            isReached = isReached || stage->IsCompleted(difficulty);
            if (isReached) {
                stage->Unlock(difficulty);
                UnlockNextStage(stage->ID, difficulty);
            }
        }
        if (IsCompleted(difficulty))
            UnlockDifficultyAbove(difficulty);
    }
}

bool AdventureRegionData::UnlockNextStage(int id, Difficulty difficulty) {
    const LevelAdventurePoint* next = GetNextStage(id);
    if (next)
        GetStage(next->ID)->Unlock(difficulty);
    return next != nullptr;
}

void AdventureRegionData::UnlockDifficultyAbove(Difficulty difficulty) {
    // The cast relies on the Difficulty values being consecutive, in the order of kDifficulties.
    if (difficulty != kDifficulties.back())
        UnlockFirstStage(static_cast<Difficulty>(static_cast<int>(difficulty) + 1));
}

#include "modes/adventure/LevelAdventurePoint.h"

#include <algorithm>

std::string LevelAdventurePoint::GetMapName() const {
    return "room_" + std::to_string(ID + 1);
}

int LevelAdventurePoint::GetLevelNumber(Difficulty difficulty) const {
    const int number = LevelNumber == -1 ? ID + 1 : LevelNumber;
    return difficulty == Difficulty::Normal ? number : static_cast<int>(number * ExperienceMultiplier);
}

// A stored count above three (a damaged or forged record) is taken as three: the star pictures, the experience per
// star and the completion weights stop there, and a larger count would read past them.
void LevelAdventurePoint::SetCompleted(Difficulty difficulty, int stars) {
    On(difficulty).Stars = std::max(GetStars(difficulty), std::min(stars, kMaxStars));
}

#include "modes/adventure/LevelAdventurePoint.h"

#include <algorithm>

std::string LevelAdventurePoint::GetMapName() const {
    return "room_" + std::to_string(ID + 1);
}

int LevelAdventurePoint::GetLevelNumber(Difficulty difficulty) const {
    const int number = LevelNumber == -1 ? ID + 1 : LevelNumber;
    return difficulty == Difficulty::Normal ? number : static_cast<int>(number * ExperienceMultiplier);
}

void LevelAdventurePoint::SetCompleted(Difficulty difficulty, int stars) {
    On(difficulty).Stars = std::max(GetStars(difficulty), std::min(stars, kMaxStars));
}

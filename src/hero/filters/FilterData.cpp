/*
 * Builds the filter that lets everything through: it lists all values of the enums as active,
 * since an empty list would match nothing.
 */
#include "hero/filters/FilterData.h"

#include "engine/core/Enum.h"
#include "items/model/WearableSlot.h"
#include "liveops/achievements/AchievementType.h"
#include "skills/SkillEnums.h"

FilterData FilterData::Cleared() {
    return {.IsSet = false,
            .ActiveRarities = EnumValues<Rarity>(),
            .ActiveSkillTypes = EnumValues<SkillType>(),
            .ActiveItemTypes = EnumValues<WearableSlot>(),
            .ActiveQuestTypes = EnumValues<AchievementType>(),
            .ActiveItemFrames = {0, 1, 2, 3, 4}};
}

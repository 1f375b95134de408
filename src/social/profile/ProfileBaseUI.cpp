/*
 * Turns player data into the properties that profile views bind to. The overload for a full
 * profile gets its level from the experience statistic, then adds its own fields to what the
 * shorter overload builds from name and avatar.
 */
#include "social/profile/ProfileBaseUI.h"

#include "contract/BackendRecords.h"
#include "contract/ExperienceCurve.h"
#include "contract/GameStatics.h"
#include "engine/core/Log.h"
#include "hero/avatars/Avatars.h"
#include "social/widgets/AgeTexts.h"

namespace ProfileBaseUI {

ui::Props Describe(std::string_view name, std::string_view avatarId) {
    return {{"name", name}, {"icon", Avatars::GetAvatarSprite(avatarId)}, {"frame", Avatars::GetAvatarFrame(avatarId)}};
}

ui::Props Describe(const PlayerProfile& profile) {
    const int level = ExperienceCurve::GetLevel(GetStatisticValue(GameStatics::KEY_EXPERIENCE, profile));
    return Describe(profile.DisplayName, profile.AvatarUrl)
        .Set("level", level)
        .Set("maxLevel", ExperienceCurve::MaxLevel)
        .Set("levelText", fmt::format("Level {}", level))
        .Set("lastLogin", AgeTexts::GetLastLoginString(profile.LastLogin));
}

int GetStatisticValue(std::string_view key, const PlayerProfile& profile) {
    // Empty statistics are logged but not refused: the lookup still runs and yields 0, so such a
    // profile gets the level for 0 experience.
    if (profile.Statistics.empty())
        Log::Warning("[BackendProfileUI] Statistics not found");
    return FindStatistic(profile.Statistics, key).value_or(0);
}

} // namespace ProfileBaseUI

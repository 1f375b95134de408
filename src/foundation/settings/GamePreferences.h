#pragma once

#include "engine/platform/Prefs.h"

/// The display switches. A feature is on while its key is absent, so a fresh install has them all.
namespace GamePreferences {

inline constexpr const char* kDisableAutoTarget = "disable_auto_target";
inline constexpr const char* kDisableTileEffects = "disable_tile_effects";
inline constexpr const char* kDisableDeathEffects = "disable_death_effects";
inline constexpr const char* kDisableFoVEffects = "disable_fov_effects";
inline constexpr const char* kDisableStatusList = "disable_status_list";
inline constexpr const char* kDisableCharacterNames = "disable_character_names";

inline bool IsAutoTargetSkillsEnabled() {
    return !Prefs::Has(kDisableAutoTarget);
}
inline bool IsTileEffectsEnabled() {
    return !Prefs::Has(kDisableTileEffects);
}
inline bool IsDeathEffectsEnabled() {
    return !Prefs::Has(kDisableDeathEffects);
}
inline bool IsFoVEffectEnabled() {
    return !Prefs::Has(kDisableFoVEffects);
}
inline bool IsStatusListEnabled() {
    return !Prefs::Has(kDisableStatusList);
}
inline bool IsCharacterNamesEnabled() {
    return !Prefs::Has(kDisableCharacterNames);
}

} // namespace GamePreferences

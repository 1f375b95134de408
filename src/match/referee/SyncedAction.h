#pragma once

/// The kinds of effect that hold a turn change back until they have played out.
enum class SyncedAction {
    PetAbilityLaunch,
    StatusTick,
    HexEffectLaunch,
    AbilityLaunch,
    EntityHPUpdate,
    EntityMPUpdate,
    EntityAPUpdate,
    EntityDeath,
    DeathEffect,
    MineOre,
    CollapseOre,
    SpawnSummon,
    EntitySetHex,
    HexUpdate,
    DestructObject,
    HitObject,
    Intermission,
};

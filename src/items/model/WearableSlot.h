#pragma once

#include "contract/TierSet.h"

enum class WearableSlot { Head, Body, Shoe, MainHand, OffHand, Arm, Trinket };

/// The places on a hero's figure where a worn sprite is drawn.
enum class WearableEquipSlot {
    Head,
    Body,
    LeftArm,
    RightArm,
    LeftHand,
    RightHand,
    Leg,
    Shoe,
    MainHandStaff,
    MainHandSword,
    OffHand,
    MainHandBow,
    OffHandShield,
    TwoHandWeapon,
};

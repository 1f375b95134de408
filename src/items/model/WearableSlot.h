#pragma once

#include "contract/TierSet.h"

enum class WearableSlot { Head, Body, Shoe, MainHand, OffHand, Arm, Trinket };

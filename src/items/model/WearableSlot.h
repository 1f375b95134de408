#pragma once

enum class WearableSlot { Head, Body, Shoe, MainHand, OffHand, Arm, Trinket };

/// The gear set of a kind. Only kinds that belong to a set have tiers.
enum class TierSet { None, Dodezi, Vuzez, Zado, Zozaro };

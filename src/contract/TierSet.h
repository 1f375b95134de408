#pragma once

/// The gear set of a wearable kind. Only kinds that belong to a set have tiers.
enum class TierSet { None, Dodezi, Vuzez, Zado, Zozaro };

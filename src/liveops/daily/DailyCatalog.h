#pragma once

#include "rewards/obtainables/Obtainable.h"

/// The rewards of content/liveops/daily.json.
struct DailyCatalog {
    Obtainable VideoChest;
    /// What one idle stack is worth.
    Obtainable IdleStack;

    DailyCatalog();
    static const DailyCatalog& Get();
};

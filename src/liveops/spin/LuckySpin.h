#pragma once

#include "engine/core/Time.h"
#include "rewards/obtainables/Obtainable.h"

/// One prize of the wheel, and its chance against the others'.
struct WeightedSpin {
    /// The prize's number: the draw names a number, and the wheel stops on the first prize that bears it.
    int Value = 0;
    int Weight = 0;
    Obtainable Reward;
};

/// The wheel of content/liveops/lucky-spin.json.
struct LuckySpinCatalog {
    /// Clockwise from the top.
    std::vector<WeightedSpin> WeightedSpins;
    float SecondsPerTurn = 3;

    LuckySpinCatalog();
    static const LuckySpinCatalog& Get();
};

/// When the wheel may be spun: free once a day by the device's clock, and for a video after each cooldown.
namespace LuckySpin {

inline constexpr const char* CycleSaveKey = "sdkos";

/// The first cycle starts when this is first asked.
UtcTime GetCycleTime();
bool HasFreeSpin();
std::chrono::milliseconds GetTimeToFreeSpin();
void UseFreeSpin();
void UseAdSpin();
/// In minutes; at most 0 when none runs.
int GetAdCooldownLeft();

} // namespace LuckySpin

#include "liveops/spin/LuckySpin.h"

#include "foundation/time/DateTimeUtility.h"
#include "rewards/obtainables/ObtainableCatalog.h"
#include "session/services/AdCooldowns.h"

namespace {

/// As many as the wheel is drawn with.
constexpr size_t kSegments = 8;

} // namespace

LuckySpinCatalog::LuckySpinCatalog() {
    const ContentNode file = Content::Load("liveops/lucky-spin.json");
    file.Read("SecondsPerTurn", SecondsPerTurn);
    for (const ContentNode& prize : file["Prizes"].Items()) {
        // A weight below 0 would shift the other segments' odds, and the wheel would stop where no segment is.
        if (prize.Get<int>("Weight") < 0)
            prize["Weight"].Fail("must be 0 or more");
        WeightedSpins.push_back(
            {prize.Get<int>("Value"), prize.Get<int>("Weight"), ObtainableCatalog::Read(prize["Reward"])});
    }
    if (WeightedSpins.size() != kSegments)
        file["Prizes"].Fail(fmt::format("the wheel has {} segments", kSegments));
    file.RejectUnreadFields();
}

const LuckySpinCatalog& LuckySpinCatalog::Get() {
    return Content::Catalog<LuckySpinCatalog>();
}

namespace LuckySpin {

// The first cycle starts as the menu first asks after the wheel, and is stored at once: a start that each run took anew
// would put the first free spin 24 hours into every run, and a player who ever closed the game would never get it.
UtcTime GetCycleTime() {
    if (!DateTimeUtility::IsDateTimeSaved(CycleSaveKey))
        DateTimeUtility::SaveDateTimePrefs(CycleSaveKey, Time::UtcNow());
    return DateTimeUtility::LoadDateTimePrefs(CycleSaveKey, true);
}

bool HasFreeSpin() {
    return DateTimeUtility::IsDayPassed(GetCycleTime());
}

std::chrono::milliseconds GetTimeToFreeSpin() {
    return GetCycleTime() + std::chrono::days(1) - Time::UtcNow();
}

void UseFreeSpin() {
    DateTimeUtility::RefreshDateTime(GetCycleTime(), CycleSaveKey);
}

void UseAdSpin() {
    AdCooldowns::AddWatch(AdCooldowns::LuckySpinWatchKey);
}

int GetAdCooldownLeft() {
    return AdCooldowns::GetCooldownLeft(AdCooldowns::LuckySpinWatchKey);
}

} // namespace LuckySpin

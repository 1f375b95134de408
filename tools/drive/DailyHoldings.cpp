/*
 * Adds daily, idle, season and store values to the holdings that `state` prints and `expect`
 * compares. Each reader looks its component up anew when it is called, so no reference is kept
 * between reads.
 */
#include "drive/Holdings.h"
#include "liveops/daily/DailyContentStates.h"
#include "liveops/daily/DailyRewards.h"
#include "liveops/idle/IdleRewards.h"
#include "liveops/seasons/SeasonalEvents.h"
#include "liveops/store/Store.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;
// Marks values that may differ merely because time has passed; ReadLasting leaves them out.
constexpr auto kChangesWithTime = DriveHolding::Kind::ChangesWithTime;

const DriveHolding kDaily(
    "daily",
    [] {
        return Json{{"streak", Find<DailyRewards>()->ClaimedRewardsStreak},
                    {"claimed", Find<DailyRewards>()->IsClaimedToday},
                    {"videoWatched", Find<DailyContentStates>()->Data.IsDailyAdWatched}};
    },
    kChangesWithTime);

const DriveHolding kIdleStacks(
    "idleStacks", [] { return Find<IdleRewards>()->GetStacks(); }, kChangesWithTime);

const DriveHolding kSeason(
    "seasonCurrency",
    [] {
        const SeasonalEvent* event = Find<SeasonalEvents>()->GetActiveEvent();
        // Null stands for no active event, which keeps it apart from a currency of 0.
        return event ? Json(event->Value()) : Json();
    },
    kChangesWithTime);

const DriveHolding kSoldOut("soldOut", [] {
    Json ids = Json::array();
    // Counts from 0 up to None, so None must come after all real categories in the enum.
    for (int category = 0; category < static_cast<int>(StoreCategory::None); ++category) {
        for (const Obtainable& item : Find<Store>()->GetItems(static_cast<StoreCategory>(category))) {
            if (Find<StoreItemsData>()->IsSoldOut(*item))
                ids.push_back(item->Id);
        }
    }
    return ids;
});

} // namespace

/*
 * Keeps the daily clock of a player: the reset, the reward streak and the daily ad. The reset
 * compares the stored time of the last one with now and, on a new day, clears the claim and ad
 * flags that the other two functions set. Claim and ad each succeed once, then answer false until
 * that clearing. The reward ladder comes from content and is also published as title data.
 */
#include "contract/DailyRewardsData.h"
#include "server/frame/Context.h"
#include "server/rewards/DailyRolls.h"
#include "server/rewards/ObtainableTable.h"

namespace server {
namespace {

using namespace GameStatics;
using namespace std::chrono;

constexpr const char* kLastResetKey = "timed_content_reset";
constexpr const char* kAdWatchedKey = "daily_ad_watched";

const Json& GetLadder(const Content& content) {
    return content.File("liveops/daily.json").at("Ladder");
}

sys_days GetMondayOf(sys_seconds time) {
    const sys_days day = floor<days>(time);
    // Subtracting weekdays gives 0 to 6 days, so a Sunday goes back 6 days to the Monday before
    // it, and a Monday stays where it is.
    return day - (weekday(day) - Monday);
}

std::optional<sys_seconds> FindLastReset(const Player& player) {
    const Json stored = player.InternalData().GetJson(kLastResetKey);
    return stored.contains("Time") ? std::optional(sys_seconds(seconds(stored.at("Time").get<std::int64_t>())))
                                   : std::nullopt;
}

void BeginDay(Context& call, hours sinceLastReset) {
    Player& player = call.Caller();
    player.InternalData().SetJson(kLastResetKey, {{"Time", call.UnixTime()}});
    player.InternalData().Remove(kAdWatchedKey);
    player.UserData().Set(KEY_IS_REWARD_CLAIMED, "False");
    // The streak breaks by hours since the last reset, not since the last claim. A first reset
    // passes 0 hours.
    if (sinceLastReset.count() >= DailyRewardsData::kHoursToBreakStreak)
        player.UserData().SetInt(KEY_CLAIMED_REWARDS_STREAK, 0);
}

Json ResetTimedContent(Context& call) {
    const std::optional<sys_seconds> last = FindLastReset(call.Caller());
    // Days are calendar days in UTC, not spans of 24 hours: a reset at 23:00 followed by a call at
    // 01:00 is a new day, with a difference of 2. A player without a stored reset gets both a new
    // day and a new week.
    const bool isNewDay = !last || floor<days>(call.Now()) > floor<days>(*last);
    const bool isNewWeek = !last || GetMondayOf(call.Now()) > GetMondayOf(*last);
    const hours difference = floor<hours>(call.Now() - last.value_or(call.Now()));
    // This must run before the answer is built, since it removes the ad flag that the answer
    // reports.
    if (isNewDay)
        BeginDay(call, difference);

    return {{"resetDaily", isNewDay},
            {"resetWeekly", isNewWeek},
            {"difference", difference.count()},
            {"data",
             {{"IsTowerCompleted", HasRolledToday(call, "Tower")},
              {"IsRaidCompleted", HasRolledToday(call, "Raid")},
              {"IsDraftCompleted", HasRolledToday(call, "Draft")},
              {"IsDailyAdWatched", call.Caller().InternalData().IsTrue(kAdWatchedKey)}}}};
}

Json ClaimDailyReward(Context& call) {
    const int streak = call.Args().Int("streak", 0, kMaxInt);
    const int dayCount = static_cast<int>(GetLadder(call.GetContent()).size());
    Records data = call.Caller().UserData();
    // The game reads a streak from before the ladder was shortened as its last day, too.
    const int storedStreak = std::min(data.GetInt(KEY_CLAIMED_REWARDS_STREAK), dayCount - 1);
    // An empty ladder makes storedStreak negative, which no streak from 0 up can match, so the
    // modulo below never divides by zero.
    if (data.IsTrue(KEY_IS_REWARD_CLAIMED) || streak != storedStreak)
        return Success(false);

    data.Set(KEY_IS_REWARD_CLAIMED, "True");
    // The streak wraps at the end of the ladder: with 7 days, claiming at 6 stores 0.
    data.SetInt(KEY_CLAIMED_REWARDS_STREAK, (streak + 1) % dayCount);
    return Success();
}

Json WatchDailyAd(Context& call) {
    Records data = call.Caller().InternalData();
    if (data.IsTrue(kAdWatchedKey))
        return Success(false);
    data.Set(kAdWatchedKey, "true");
    return Success();
}

void Define(Registry& registry) {
    DailyRewardsData ladder;
    for (const Json& name : GetLadder(registry.GetContent()))
        ladder.RewardIds.push_back(registry.GetContent().Get<ObtainableTable>().GetId(name));
    registry.TitleData(KEY_DAILY_REWARDS, ladder);

    registry.ServerFunction(BackendFunctions::CheckResetTimedContent, ResetTimedContent);
    registry.ServerFunction(BackendFunctions::ClaimDailyReward, ClaimDailyReward);
    registry.ServerFunction(BackendFunctions::WatchDailyAd, WatchDailyAd);
}

const Topic DailyContentTopic("daily-content", Define);

} // namespace
} // namespace server

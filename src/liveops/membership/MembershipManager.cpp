/*
 * Holds the membership flag with its end day, fills both from the login data and sends changes of
 * the flag to the backend. Subscribe and Revoke change the local state first, start the write and
 * raise OnUpdated without waiting for the answer. The days left are worked out on demand from the
 * UTC day, and a count of 0 leads to Revoke when the timed content next reports a result.
 */
#include "liveops/membership/MembershipManager.h"

#include "contract/GameStatics.h"
#include "contract/MembershipTerm.h"
#include "contract/TextParsing.h"
#include "foundation/text/GameColors.h"
#include "foundation/time/DateTimeUtility.h"
#include "liveops/reset/TimedContentHandler.h"
#include "rewards/obtainables/ObtainableItems.h"
#include "session/gateway/BackendAPI.h"
#include "session/login/BackendAuthentication.h"

using DateTimeUtility::GetUtcDay;
using std::chrono::days;

Obtainable MembershipManager::GetItem() {
    return Find<ObtainableItems>()->GetRealItem("membership");
}

std::string MembershipManager::GetPerksString() {
    return fmt::format("{0} Pet Shards found from Eggs\n{0} Experience in Adventure\n{0} PvP Tokens from each match\n"
                       "{1} Magic Find in all modes",
                       GameColors::GetStringColored("2X", GameColors::ALLY_COLOR_STRING),
                       GameColors::GetStringColored("+500", GameColors::ALLY_COLOR_STRING));
}

void MembershipManager::OnCreate() {
    Find<BackendAuthentication>()->SubscribePayload(this, &MembershipManager::OnAuthenticated);
    // The server ends a term at login; this ends one that runs out while the game stays open.
    Find<TimedContentHandler>()->OnGotResult.Subscribe(this, [this] {
        if (IsSubscribed && GetDaysRemaining() == 0)
            Revoke();
    });
}

void MembershipManager::OnAuthenticated(const CombinedInfo& info) {
    IsSubscribed = TextParsing::IsTrue(info.FindReadOnlyData(GameStatics::KEY_MEMBERSHIP).value_or(""));
    const auto endDay = TextParsing::ParseInt(info.FindReadOnlyData(MembershipTerm::kEndDayKey).value_or(""));
    // Without a stored end day a full term from today is assumed; a default date would count as
    // run out and lead to Revoke.
    m_EndDay = endDay ? std::chrono::sys_days(days(*endDay)) : GetUtcDay() + days(MembershipTerm::kDays);
    OnUpdated.Raise(IsSubscribed);
}

int MembershipManager::GetDaysRemaining() const {
    // An end day 12 days ahead gives 12; on the end day itself the count is 0, and it stays 0
    // afterwards instead of going negative.
    return IsSubscribed ? std::max(0, static_cast<int>((m_EndDay - GetUtcDay()).count())) : 0;
}

void MembershipManager::Subscribe(bool save) {
    IsSubscribed = true;
    IsCancelled = false;
    m_EndDay = GetUtcDay() + days(MembershipTerm::kDays);
    // A failed write runs the whole method again, which counts the term from the day of the retry.
    if (save)
        Write("true", [this] { Subscribe(true); });
    OnUpdated.Raise(true);
}

void MembershipManager::Revoke() {
    IsSubscribed = false;
    Write("false", [this] { Revoke(); });
    OnUpdated.Raise(false);
}

void MembershipManager::Write(const char* value, std::function<void()> again) {
    Find<BackendAPI>()->CloudUpdatePlayerData(GameStatics::KEY_MEMBERSHIP, value, {}, {this, std::move(again)}, true);
}
